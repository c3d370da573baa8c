#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The Windows packages: the portable .zip holds the game, its licence and a read-me; the .msi
installs for the user under Wine, is replaced by a newer version, and uninstalls cleanly.
Runs beside Wine through wine-run, in a prefix of its own.
Usage: package_test.py PACKAGE_DIR VERSION"""

import os
import pwd
import subprocess
import sys
import tempfile
import unittest
import uuid
import zipfile

PACKAGES = sys.argv[1] if len(sys.argv) > 1 else ""
VERSION = sys.argv[2] if len(sys.argv) > 2 else ""
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
WINE = os.environ.get("WINE", "wine")
USER_DIR = os.path.join(os.environ.get("WINEPREFIX", ""), "drive_c", "users",
                        pwd.getpwuid(os.getuid()).pw_name)
INSTALLED = os.path.join(USER_DIR, "AppData", "Local", "Programs", "Bulls and Cows")
SHORTCUT = os.path.join(USER_DIR, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                        "Programs", "Bulls and Cows.lnk")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def msiexec(*arguments):
    subprocess.run([WINE, "msiexec", *arguments, "/qn"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def installed_versions():
    """DisplayVersion of every uninstall entry named Bulls and Cows."""
    listing = subprocess.run([WINE, "reg", "query", UNINSTALL, "/s"], capture_output=True,
                             text=True, errors="replace").stdout
    versions, name, version = [], None, None
    for line in listing.splitlines() + [""]:
        if line.startswith("HKEY_"):
            if name == "Bulls and Cows":
                versions.append(version)
            name, version = None, None
        fields = line.split(None, 2)
        if len(fields) == 3 and fields[0] == "DisplayName":
            name = fields[2]
        elif len(fields) == 3 and fields[0] == "DisplayVersion":
            version = fields[2]
    if name == "Bulls and Cows":
        versions.append(version)
    return versions


def newer_version(version):
    major, minor, patch = (int(part) for part in version.split("."))
    return f"{major}.{minor}.{patch + 1}"


class Packages(unittest.TestCase):
    def test_the_zip_holds_the_game_its_licence_and_a_read_me(self):
        with zipfile.ZipFile(os.path.join(PACKAGES, f"bulls-and-cows-{VERSION}-windows-x86_64.zip")) as archive:
            self.assertEqual(archive.namelist(), ["bulls-and-cows.exe", "LICENSE.txt", "README.txt"])
            self.assertEqual(archive.read("bulls-and-cows.exe")[:2], b"MZ")
            self.assertIn(b"GNU GENERAL PUBLIC LICENSE", archive.read("LICENSE.txt"))
            self.assertIn(b"\r\n", archive.read("README.txt"))

    def test_the_msi_installs_upgrades_and_uninstalls(self):
        msi = os.path.join(PACKAGES, f"bulls-and-cows-{VERSION}-x64.msi")
        msiexec("/i", msi)
        self.assertTrue(os.path.isfile(os.path.join(INSTALLED, "bulls-and-cows.exe")))
        self.assertTrue(os.path.isfile(os.path.join(INSTALLED, "LICENSE.txt")))
        self.assertTrue(os.path.isfile(SHORTCUT), "no shortcut in the Start menu")
        self.assertEqual(installed_versions(), [VERSION])

        # A newer version, made from the same game, takes the older one's place.
        newer = newer_version(VERSION)
        with tempfile.TemporaryDirectory() as folder:
            namespace = uuid.uuid4()
            subprocess.run(
                [os.path.join(SOURCE, "win32", "package", "make-packages"), folder, newer,
                 str(uuid.uuid5(namespace, "product")), str(uuid.uuid5(namespace, "package")),
                 os.path.join(os.path.dirname(PACKAGES), "main", "bulls-and-cows.exe"),
                 os.path.join(os.path.dirname(PACKAGES), "win32", "bulls-and-cows.ico"),
                 os.path.join(SOURCE, "LICENSE"),
                 os.path.join(SOURCE, "win32", "package", "README.txt"),
                 os.path.join(SOURCE, "win32", "package", "bulls-and-cows.wxs.in")], check=True)
            newer_msi = os.path.join(folder, f"bulls-and-cows-{newer}-x64.msi")
            msiexec("/i", newer_msi)
            self.assertEqual(installed_versions(), [newer])
            self.assertTrue(os.path.isfile(os.path.join(INSTALLED, "bulls-and-cows.exe")))
            msiexec("/x", newer_msi)

        self.assertEqual(installed_versions(), [])
        self.assertFalse(os.path.exists(INSTALLED), "the game's folder is left behind")
        self.assertFalse(os.path.exists(SHORTCUT), "the shortcut is left behind")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
