# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Started where no display server can be reached, the game says in one line that it needs a
graphical desktop session, naming the display it tried, and exits with status 1: no abort, no
core file. So it does where Qt cannot start, and under process limits too low for it; a soft
limit too low is raised. When its X server dies under it, it says so and exits with status 1 as
well."""

import os
import resource
import subprocess
import tempfile
import time
import unittest

EXECUTABLE = os.environ["BAC_EXECUTABLE"]
# AddressSanitizer reserves terabytes of address space before the program's first instruction:
# there no limit on it can be tried.
SANITIZED = os.environ.get("BAC_SANITIZED") == "1"


def unused_x_display():
    number = 90
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def environment_without_a_display(**variables):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                        "QT_QPA_PLATFORM")}
    env.update(variables)
    return env


class CannotRun(unittest.TestCase):
    """Where the game cannot run, it says so in one line of its own and exits with status 1."""

    def run_game(self, limits=(), **variables):
        """Runs the game to its end under these resource limits (pairs of a resource and its
        soft and hard limit) and returns what it printed, once it is checked that the game
        exited with status 1, wrote nothing to stdout and left no core file."""
        def set_limits():
            resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY,) * 2)
            for limit, values in limits:
                resource.setrlimit(limit, values)
        with tempfile.TemporaryDirectory(prefix="cannot-run-") as folder:
            done = subprocess.run(
                [EXECUTABLE], env=environment_without_a_display(**variables), cwd=folder,
                capture_output=True, text=True, timeout=30, check=False, preexec_fn=set_limits)
            left = os.listdir(folder)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertEqual(left, [], "a core file or anything else was left behind")
        self.assertEqual(done.stdout, "")
        return done.stderr.splitlines()

    def assert_no_display(self, **variables):
        """The game's one line for a display it cannot reach."""
        lines = self.run_game(**variables)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("needs a graphical desktop session", lines[0])
        return lines[0]


class NoDisplay(CannotRun):
    def test_no_display_named(self):
        self.assertIn("the X display (DISPLAY is not set)", self.assert_no_display())

    def test_an_x_display_nobody_serves(self):
        display = unused_x_display()
        self.assertIn(f'the X display "{display}"', self.assert_no_display(DISPLAY=display))

    def test_a_platform_named_with_its_options(self):
        # The options after the colon are Qt's; the platform is still X11.
        display = unused_x_display()
        self.assertIn(f'the X display "{display}"',
                      self.assert_no_display(DISPLAY=display, QT_QPA_PLATFORM="xcb:nomitshm"))

    def test_a_wayland_display_without_its_compositor(self):
        # Qt tries Wayland first wherever a Wayland session or display is named; the game asks
        # for X11 first in a GNOME or KDE session that names an X server too.
        for session in ({"XDG_SESSION_TYPE": "wayland"}, {"XDG_SESSION_TYPE": "x11"}, {}):
            with self.subTest(**session), \
                    tempfile.TemporaryDirectory(prefix="runtime-") as runtime:
                os.chmod(runtime, 0o700)
                display = unused_x_display()
                variables = dict(WAYLAND_DISPLAY="wayland-gone", XDG_RUNTIME_DIR=runtime,
                                 DISPLAY=display, **session)
                self.assertIn(f'the Wayland display "wayland-gone" nor the X display "{display}"',
                              self.assert_no_display(**variables))
                self.assertIn(f'the X display "{display}" nor the Wayland display "wayland-gone"',
                              self.assert_no_display(**variables, XDG_CURRENT_DESKTOP="GNOME"))

    def test_a_platform_qt_does_not_have(self):
        # Qt's own word on it comes first; then the game's line, not Qt's abort.
        lines = self.run_game(QT_QPA_PLATFORM="nonesuch")
        self.assertIn('Could not find the Qt platform plugin "nonesuch"', lines[0])
        self.assertEqual(len(lines), 2, lines)
        self.assertTrue(lines[1].startswith("bulls-and-cows could not start: "), lines)

    def test_limits_too_low_to_start_under(self):
        # Below these the libraries the game starts on crash or abort, each in its own way.
        mib = 1 << 20
        for limit, values, line in (
                (resource.RLIMIT_AS, (110 * mib,) * 2, "512 MiB of address space, but ulimit -v "
                 "allows it only 110 MiB"),
                (resource.RLIMIT_AS, (180 * mib,) * 2, "512 MiB of address space, but ulimit -v "
                 "allows it only 180 MiB"),
                (resource.RLIMIT_NOFILE, (8, 8), "64 open files, but ulimit -n allows it only 8"),
                (resource.RLIMIT_NOFILE, (8, 63), "64 open files, but ulimit -n allows it only "
                 "63")):
            with self.subTest(limit=limit, values=values):
                if limit == resource.RLIMIT_AS and SANITIZED:
                    self.skipTest("AddressSanitizer's shadow memory")
                with tempfile.TemporaryDirectory(prefix="runtime-") as runtime:
                    os.chmod(runtime, 0o700)
                    lines = self.run_game(limits=[(limit, values)], XDG_RUNTIME_DIR=runtime)
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(f"bulls-and-cows needs {line}.", lines[0])


def start_x_server():
    """An Xvfb of the test's own, and the display it serves. It does not reset when its last
    client leaves: while it resets, it refuses the game that connects, under load now and then."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return server, ":" + server.stdout.readline().decode().strip()


def wait_for_window(test, game, env, errors=None):
    """Waits a minute at most for the game's window and returns its id, failing at once if the
    game ends (with what it said, when its standard error is that file)."""
    deadline = time.monotonic() + 60
    while (search := subprocess.run(["xdotool", "search", "--name", "^Быки и коровы$"], env=env,
                                    capture_output=True, text=True, check=False)).returncode != 0:
        test.assertLess(time.monotonic(), deadline, "no window within 60 s")
        if game.poll() is not None and errors is not None:
            errors.seek(0)
            test.fail(f"the game ended with status {game.returncode} before its window showed, "
                      f"saying: {errors.read()!r}")
        test.assertIsNone(game.poll(), "the game ended before its window showed")
        time.sleep(0.1)
    return int(search.stdout.split()[0])


def ask_to_close(env, window):
    """Asks the window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    Unlike a termination signal, the request waits for the game's event loop: the window is
    there before the loop runs, and a signal then ends the game as it would without a handler."""
    from Xlib import X, display  # pylint: disable=import-outside-toplevel
    from Xlib.protocol import event  # pylint: disable=import-outside-toplevel
    connection = display.Display(env["DISPLAY"])
    try:
        target = connection.create_resource_object("window", window)
        request = event.ClientMessage(
            window=target, client_type=connection.intern_atom("WM_PROTOCOLS"),
            data=(32, [connection.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        target.send_event(request, event_mask=X.NoEventMask)
        connection.sync()
    finally:
        connection.close()


class WithAnXServer(CannotRun):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.display = start_x_server()

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        cls.server.wait()
        cls.server.stdout.close()

    def test_a_screen_the_server_does_not_have(self):
        self.assertIn(f'the X display "{self.display}.7"',
                      self.assert_no_display(DISPLAY=f"{self.display}.7"))

    def test_limits_raised_or_enough_to_start_under(self):
        # A soft limit below the need is raised; the need itself is enough.
        mib = 1 << 20
        for limit, values in ((resource.RLIMIT_AS, (100 * mib, resource.RLIM_INFINITY)),
                              (resource.RLIMIT_AS, (512 * mib,) * 2),
                              (resource.RLIMIT_NOFILE, (8, 1024)),
                              (resource.RLIMIT_NOFILE, (64, 64))):
            with self.subTest(limit=limit, values=values):
                if limit == resource.RLIMIT_AS and SANITIZED:
                    self.skipTest("AddressSanitizer's shadow memory")
                self.assert_starts(limit, values)

    def assert_starts(self, limit, values):
        with tempfile.TemporaryDirectory(prefix="runtime-") as runtime, \
                tempfile.TemporaryFile(mode="w+") as errors:
            os.chmod(runtime, 0o700)
            env = environment_without_a_display(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime)
            if SANITIZED:
                # LeakSanitizer's word on the suppressions it used is no word of the game's.
                env["LSAN_OPTIONS"] = env.get("LSAN_OPTIONS", "") + ":print_suppressions=0"
            game = subprocess.Popen([EXECUTABLE], env=env, stdout=subprocess.DEVNULL,
                                    stderr=errors,
                                    preexec_fn=lambda: resource.setrlimit(limit, values))
            try:
                ask_to_close(env, wait_for_window(self, game, env, errors))
                self.assertEqual(game.wait(timeout=30), 0)
            finally:
                if game.poll() is None:
                    game.kill()
                    game.wait()
            errors.seek(0)
            self.assertEqual(errors.read(), "")


class DisplayDies(unittest.TestCase):
    def test_the_x_server_dying_under_the_game(self):
        # Qt's own warnings from its start pass through the game's watch for a missing display,
        # and so does its word when the X server goes.
        server, display = start_x_server()
        try:
            env = environment_without_a_display(
                DISPLAY=display, QT_SCALE_FACTOR_ROUNDING_POLICY="Unheard-of")
            with tempfile.TemporaryDirectory(prefix="display-dies-") as folder:
                game = subprocess.Popen([EXECUTABLE], env=env, cwd=folder, text=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                try:
                    wait_for_window(self, game, env)
                    server.kill()
                    _, errors = game.communicate(timeout=30)
                finally:
                    if game.poll() is None:
                        game.kill()
                        game.wait()
                self.assertEqual(game.returncode, 1, errors)
                self.assertEqual(os.listdir(folder), [], "a core file was left behind")
            self.assertIn("Unknown scale factor rounding policy: Unheard-of", errors)
            self.assertIn("The X11 connection broke", errors)
        finally:
            server.kill()
            server.wait()
            server.stdout.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
