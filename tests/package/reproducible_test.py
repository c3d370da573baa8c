# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The Debian package is reproducible: two builds of the same sources, in different folders, at
different times, with a different umask, locale and time zone, give the same file byte for
byte."""

import glob
import hashlib
import os
import subprocess
import tempfile
import time
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def build_package(folder, umask, lang, tz):
    env = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
    # The Windows packages' own build is checked in the Windows tests (win32_reproducible_test).
    env.update(LANG=lang, LC_ALL=lang, TZ=tz, BAC_PACKAGE_WINDOWS="0")
    done = subprocess.run([os.path.join(SOURCE, "scripts", "package"), folder], env=env,
                          capture_output=True, text=True, timeout=1800, check=False,
                          preexec_fn=lambda: os.umask(umask))
    if done.returncode != 0:
        raise AssertionError(f"the package build failed:\n{done.stdout}\n{done.stderr}")
    packages = glob.glob(os.path.join(folder, "*.deb"))
    if len(packages) != 1:
        raise AssertionError(f"not one package in {folder}: {packages}")
    return packages[0]


def contents(package):
    return subprocess.run(["dpkg-deb", "--contents", package], capture_output=True, text=True,
                          timeout=60, check=True).stdout


class ReproduciblePackage(unittest.TestCase):
    def test_two_builds_give_the_same_package(self):
        with tempfile.TemporaryDirectory(prefix="bulls-and-cows-package-a-") as first, \
                tempfile.TemporaryDirectory(prefix="bulls-and-cows-package-second-") as second:
            one = build_package(os.path.join(first, "build"), 0o022, "C.UTF-8", "UTC")
            time.sleep(2)  # a later second for every time stamp
            other = build_package(os.path.join(second, "build", "deeper"), 0o002,
                                  "ru_RU.UTF-8", "Asia/Vladivostok")
            self.assertEqual(os.path.basename(one), os.path.basename(other))
            self.assertEqual(contents(one), contents(other))
            with open(one, "rb") as a, open(other, "rb") as b:
                self.assertEqual(hashlib.sha256(a.read()).hexdigest(),
                                 hashlib.sha256(b.read()).hexdigest())


if __name__ == "__main__":
    unittest.main(verbosity=2)
