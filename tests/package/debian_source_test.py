# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The Debian source package, as a distribution builds it: `dpkg-buildpackage -us -uc -b` on a
copy of the sources builds the game with debhelper, runs the suites that need no display, and
makes the package and its debug symbols, which lintian accepts."""

import glob
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The one tag a first upload cannot avoid: its changelog closes no bug of Debian's.
EXPECTED_TAGS = {"initial-upload-closes-no-bugs"}


def copy_sources(folder):
    """The project's files as a checkout has them, without its builds or git's own files."""
    shutil.copytree(SOURCE, folder, symlinks=True,
                    ignore=lambda where, names: [name for name in names
                                                 if name in (".git", ".cache", "__pycache__") or
                                                 (name == "build" and os.path.samefile(
                                                     where, SOURCE))])


class DebianSourcePackage(unittest.TestCase):
    def test_dpkg_buildpackage(self):
        with tempfile.TemporaryDirectory(prefix="bulls-and-cows-source-") as scratch:
            tree = os.path.join(scratch, "bulls-and-cows-1.0.0")
            copy_sources(tree)
            built = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=tree,
                                   capture_output=True, text=True, timeout=3000, check=False)
            self.assertEqual(built.returncode, 0, built.stdout[-20000:] + built.stderr[-5000:])
            # dh_auto_test ran the rules' and the window's suites.
            self.assertRegex(built.stdout, r"100% tests passed, 0 tests failed out of [1-9]")

            self.assertEqual(sorted(os.path.basename(path)
                                    for path in glob.glob(os.path.join(scratch, "*.deb"))),
                             ["bulls-and-cows-dbgsym_1.0.0_amd64.deb",
                              "bulls-and-cows_1.0.0_amd64.deb"])
            package = os.path.join(scratch, "bulls-and-cows_1.0.0_amd64.deb")
            listing = subprocess.run(["dpkg-deb", "--contents", package], capture_output=True,
                                     text=True, timeout=60, check=True).stdout
            for path in ("./usr/games/bulls-and-cows", "./usr/share/doc/bulls-and-cows/copyright",
                         "./usr/share/doc/bulls-and-cows/changelog.gz",
                         "./usr/share/man/man6/bulls-and-cows.6.gz"):
                self.assertIn(f" {path}\n", listing)
            page = subprocess.run(["dpkg-deb", "--fsys-tarfile", package], capture_output=True,
                                  timeout=60, check=True).stdout
            manual = subprocess.run(["tar", "-xO", "./usr/share/man/man6/bulls-and-cows.6.gz"],
                                    input=page, capture_output=True, timeout=60,
                                    check=True).stdout
            self.assertIn(".I /usr/games/bulls-and-cows\n", gzip.decompress(manual).decode())

            changes = os.path.join(scratch, "bulls-and-cows_1.0.0_amd64.changes")
            lintian = subprocess.run(["lintian", "--pedantic", "--display-info", changes],
                                     capture_output=True, text=True, timeout=600, check=False)
            complaints = [line for line in lintian.stdout.splitlines()
                          if re.match(r"[EW]: ", line) and line.split()[2] not in EXPECTED_TAGS]
            self.assertEqual(complaints, [], lintian.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
