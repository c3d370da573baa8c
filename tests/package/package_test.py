# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game as a user installs it: `cmake --install` and the Debian package from CPack put the
executable, desktop entry, AppStream metadata and icon where a desktop finds them, and the
installed executable starts."""

import glob
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from desktop import Desktop, NoWindowManager, NoXServer, run_tests, wait_until  # noqa: E402

BUILD = os.environ["BAC_BUILD_DIR"]
PANEL = os.environ["BAC_PANEL"]
APP_ID = "org.bullsandcows.BullsAndCows"
INSTALLED = (
    "bin/bulls-and-cows",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
)


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=600, check=False)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed:\n{done.stdout}\n{done.stderr}")
    return done.stdout


class Installation(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="bulls-and-cows-install-")
        self.addCleanup(self.scratch.cleanup)

    def check_installed(self, prefix):
        for path in INSTALLED:
            self.assertTrue(os.path.isfile(os.path.join(prefix, path)), path)
        self.assertTrue(os.access(os.path.join(prefix, INSTALLED[0]), os.X_OK))
        run("desktop-file-validate", os.path.join(prefix, INSTALLED[1]))
        run("appstreamcli", "validate", "--no-net", os.path.join(prefix, INSTALLED[2]))
        with open(os.path.join(prefix, INSTALLED[3]), "rb") as icon:
            header = icon.read(24)
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual((int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")),
                         (32, 32))

    def test_cmake_install(self):
        prefix = os.path.join(self.scratch.name, "prefix")
        run("cmake", "--install", BUILD, "--prefix", prefix)
        self.check_installed(prefix)

    def test_debian_package(self):
        output = os.path.join(self.scratch.name, "package")
        run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", output)
        packages = glob.glob(os.path.join(output, "*.deb"))
        self.assertEqual(len(packages), 1, packages)
        depends = [d.strip().split(" ")[0] for d in
                   run("dpkg-deb", "-f", packages[0], "Depends").split(",")]
        for needed in ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libxcb1", "libc6",
                       "libstdc++6", "qt6-qpa-plugins", "fonts-liberation"):
            self.assertIn(needed, depends)

        root = os.path.join(self.scratch.name, "root")
        run("dpkg-deb", "-x", packages[0], root)
        self.check_installed(os.path.join(root, "usr"))

        desktop = Desktop()
        self.addCleanup(desktop.stop)
        try:
            desktop.start(PANEL)
        except (NoXServer, NoWindowManager) as error:
            self.skipTest(str(error))
        game = desktop.spawn(os.path.join(root, "usr", INSTALLED[0]))
        window = wait_until(lambda: desktop.window_of(game, "^Быки и коровы$"),
                            "the installed game's window", alive=game)
        wait_until(lambda: "Icon (32 x 32)" in desktop.property(window, "_NET_WM_ICON"),
                   "the installed game's 32 x 32 icon")


if __name__ == "__main__":
    run_tests()
