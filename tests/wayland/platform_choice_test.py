# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""With an X server and a Wayland compositor both up, in each environment a desktop session may
hand the game: the platform the game gets (X11 wherever a GNOME or KDE session offers it, unless
the player asks otherwise), and the display failure watch's idea of which platform Qt tries first against
the platform this system's Qt really takes."""

import os
import subprocess
import tempfile
import unittest

from desktop_support.desktop import run_tests, start_desktop_for, wait_until

PROBE = os.environ["BAC_PLATFORM_PROBE"]
LIVE = "wayland-0"  # the name the Wayland client library takes when WAYLAND_DISPLAY is unset
GONE = "wayland-gone"

# Each row: the variables set beside DISPLAY (a live X server) and XDG_RUNTIME_DIR (which holds
# the live compositor's socket), None for one taken away, and the platform the game should get.
GNOME = {"XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "GNOME"}
ENVIRONMENTS = {
    "an X session": ({}, "xcb"),
    "an X session naming a compositor": ({"WAYLAND_DISPLAY": LIVE}, "wayland"),
    "a session typed x11 naming a compositor": ({"XDG_SESSION_TYPE": "x11",
                                                 "WAYLAND_DISPLAY": LIVE}, "wayland"),
    "a GNOME Wayland session with Xwayland": ({**GNOME, "WAYLAND_DISPLAY": LIVE}, "xcb"),
    "Ubuntu's GNOME Wayland session": ({**GNOME, "XDG_CURRENT_DESKTOP": "ubuntu:GNOME",
                                        "WAYLAND_DISPLAY": LIVE}, "xcb"),
    "a KDE Wayland session with Xwayland": ({**GNOME, "XDG_CURRENT_DESKTOP": "KDE",
                                             "WAYLAND_DISPLAY": LIVE}, "xcb"),
    "a Weston session with Xwayland": ({"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": LIVE},
                                       "wayland"),
    "a GNOME Wayland session whose X server is gone": ({**GNOME, "WAYLAND_DISPLAY": LIVE,
                                                        "DISPLAY": ":9999"}, "wayland"),
    "a GNOME Wayland session without an X server": ({**GNOME, "WAYLAND_DISPLAY": LIVE,
                                                     "DISPLAY": None}, "wayland"),
    "a GNOME Wayland session naming no display": (GNOME, "xcb"),
    "a GNOME Wayland session whose compositor is gone": ({**GNOME, "WAYLAND_DISPLAY": GONE},
                                                         "xcb"),
    "a compositor named but gone": ({"WAYLAND_DISPLAY": GONE}, "xcb"),
    "X11 asked for": ({"QT_QPA_PLATFORM": "xcb", "WAYLAND_DISPLAY": LIVE}, "xcb"),
    "Wayland asked for in a GNOME session": ({**GNOME, "QT_QPA_PLATFORM": "wayland",
                                              "WAYLAND_DISPLAY": LIVE}, "wayland"),
    "Wayland then X11 asked for, Wayland gone": ({"QT_QPA_PLATFORM": "wayland;xcb",
                                                  "WAYLAND_DISPLAY": GONE}, "xcb"),
    "X11 then Wayland asked for, X11 gone": ({"QT_QPA_PLATFORM": "xcb;wayland",
                                              "DISPLAY": ":9999"}, "wayland"),
}


class PlatformChoice(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop_for(cls, accessibility=False)
        runtime = tempfile.TemporaryDirectory(prefix="wayland-")
        cls.addClassCleanup(runtime.cleanup)
        os.chmod(runtime.name, 0o700)
        cls.runtime = runtime.name
        env = dict(cls.desktop.env, XDG_RUNTIME_DIR=cls.runtime)
        cls.desktop.spawn("weston", "--backend=headless-backend.so", "--no-config",
                          f"--socket={LIVE}", "--idle-time=0", env=env)
        wait_until(lambda: os.path.exists(os.path.join(cls.runtime, LIVE)), "Weston's socket")

    def reachable(self, platform, env):
        if platform == "xcb":
            return env.get("DISPLAY") == self.desktop.env["DISPLAY"]
        if platform == "wayland":
            return env.get("WAYLAND_DISPLAY", LIVE) == LIVE
        self.fail(f"a platform the rows do not use: {platform}")
        return False

    def test_the_game_gets_its_platform_and_the_watch_expects_it(self):
        for name, (variables, platform) in ENVIRONMENTS.items():
            with self.subTest(name):
                env = {k: v for k, v in self.desktop.env.items()
                       if k not in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                                    "QT_QPA_PLATFORM")}
                env.update(XDG_RUNTIME_DIR=self.runtime, **variables)
                env = {k: v for k, v in env.items() if v is not None}
                done = subprocess.run([PROBE], env=env, capture_output=True, text=True,
                                      timeout=30, check=False)
                self.assertEqual(done.returncode, 0, done.stderr)
                lines = dict(line.split(": ", 1) for line in done.stdout.splitlines())
                tried = lines["tried"].split()
                expected = next((p for p in tried if self.reachable(p, env)), None)
                self.assertEqual(lines["taken"], platform)
                self.assertEqual(lines["taken"], expected, f"the watch's order: {tried}")


if __name__ == "__main__":
    run_tests()
