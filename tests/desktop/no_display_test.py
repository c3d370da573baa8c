# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""Started where no display server can be reached, the game says in one line that it needs a
graphical desktop session, naming the display it tried, and exits with status 1: no abort, no
core file."""

import os
import resource
import subprocess
import sys
import tempfile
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

if __name__ == "__main__":
    unittest.main(verbosity=2)
