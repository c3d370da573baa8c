# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Started where no display server can be reached, the game says in one line that it needs a
graphical desktop session, naming the display it tried, and exits with status 1: no abort, no
core file. When its X server dies under it, it says so and exits with status 1 as well."""

import os
import resource
import subprocess
import sys
import tempfile
import time
import unittest

EXECUTABLE = os.environ["BAC_EXECUTABLE"]


def unused_x_display():
    number = 90
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


class NoDisplay(unittest.TestCase):
    def run_game(self, **variables):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                            "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORM")}
        env.update(variables)
        with tempfile.TemporaryDirectory(prefix="no-display-") as folder:
            done = subprocess.run(
                [EXECUTABLE], env=env, cwd=folder, capture_output=True, text=True, timeout=30,
                check=False,
                preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE,
                                                      (resource.RLIM_INFINITY,) * 2))
            left = os.listdir(folder)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertEqual(left, [], "a core file or anything else was left behind")
        self.assertEqual(done.stdout, "")
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 1, done.stderr)
        self.assertIn("needs a graphical desktop session", lines[0])
        return lines[0]

    def test_no_display_named(self):
        self.assertIn("the X display (DISPLAY is not set)", self.run_game())

    def test_an_x_display_nobody_serves(self):
        display = unused_x_display()
        self.assertIn(f'the X display "{display}"', self.run_game(DISPLAY=display))

    def test_a_platform_named_with_its_options(self):
        # The options after the colon are Qt's; the platform is still X11.
        display = unused_x_display()
        self.assertIn(f'the X display "{display}"',
                      self.run_game(DISPLAY=display, QT_QPA_PLATFORM="xcb:nomitshm"))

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
                              self.run_game(**variables))
                self.assertIn(f'the X display "{display}" nor the Wayland display "wayland-gone"',
                              self.run_game(**variables, XDG_CURRENT_DESKTOP="GNOME"))

class DisplayDies(unittest.TestCase):
    def test_the_x_server_dying_under_the_game(self):
        # Qt's own warnings from its start pass through the game's watch for a missing display,
        # and so does its word when the X server goes.
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            display = ":" + server.stdout.readline().decode().strip()
            env = {k: v for k, v in os.environ.items()
                   if k not in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                                "QT_QPA_PLATFORM")}
            env.update(DISPLAY=display, QT_SCALE_FACTOR_ROUNDING_POLICY="Unheard-of")
            with tempfile.TemporaryDirectory(prefix="display-dies-") as folder:
                game = subprocess.Popen([EXECUTABLE], env=env, cwd=folder, text=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                try:
                    deadline = time.monotonic() + 60
                    while subprocess.run(["xdotool", "search", "--name", "^Быки и коровы$"],
                                         env=env, capture_output=True,
                                         check=False).returncode != 0:
                        self.assertLess(time.monotonic(), deadline, "no window within 60 s")
                        self.assertIsNone(game.poll(), "the game ended before its window showed")
                        time.sleep(0.1)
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
