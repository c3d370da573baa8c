# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The Debian source package, as a distribution builds it: scripts/source-package makes it from
what git tracks (a stray build folder stays out), lintian accepts it, and `dpkg-buildpackage -us
-uc -b` on its unpacked sources builds the game with debhelper, runs the suites that need no
display, and makes the package and its debug symbols, which lintian accepts too; the package's
autopkgtest passes against it."""

import glob
import gzip
import os
import re
import subprocess
import tempfile
import unittest

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The one tag a first upload cannot avoid: its changelog closes no bug of Debian's.
EXPECTED_TAGS = {"initial-upload-closes-no-bugs"}
with open("/etc/debian_version", encoding="ascii") as release:
    if release.read().startswith("12"):
        # Debian 12's lintian knows the policy up to 4.6.2; the package follows Debian 13's.
        EXPECTED_TAGS.add("newer-standards-version")


def lintian_complaints(*files):
    report = subprocess.run(["lintian", "--pedantic", "--display-info", *files],
                            capture_output=True, text=True, timeout=600, check=False)
    # A line of lintian's: "W: PACKAGE[ source]: TAG details".
    tags = [(line, re.match(r"([EW]): \S+(?: \S+)?: (\S+)", line))
            for line in report.stdout.splitlines()]
    return [line for line, tag in tags
            if tag is not None and tag.group(2) not in EXPECTED_TAGS], report.stdout


class DebianSourcePackage(unittest.TestCase):
    def test_source_package_and_dpkg_buildpackage(self):
        with tempfile.TemporaryDirectory(prefix="bulls-and-cows-source-") as scratch:
            made = subprocess.run([os.path.join(SOURCE, "scripts", "source-package"), scratch],
                                  capture_output=True, text=True, timeout=600, check=False)
            self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
            dsc = os.path.join(scratch, "bulls-and-cows_1.0.0-1.dsc")
            members = subprocess.run(
                ["tar", "-tJf", os.path.join(scratch, "bulls-and-cows_1.0.0.orig.tar.xz")],
                capture_output=True, text=True, timeout=60, check=True).stdout.splitlines()
            tracked = subprocess.run(["git", "-C", SOURCE, "ls-files"], capture_output=True,
                                     text=True, timeout=60, check=True).stdout.splitlines()
            self.assertEqual(sorted(m.removeprefix("bulls-and-cows-1.0.0/") for m in members),
                             sorted(t for t in tracked if not t.startswith("debian/")))
            complaints, report = lintian_complaints(dsc)
            self.assertEqual(complaints, [], report)

            tree = os.path.join(scratch, "unpacked")
            subprocess.run(["dpkg-source", "-x", dsc, tree], capture_output=True, timeout=600,
                           check=True)
            built = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-b"], cwd=tree,
                                   capture_output=True, text=True, timeout=3000, check=False)
            self.assertEqual(built.returncode, 0, built.stdout[-20000:] + built.stderr[-5000:])
            # dh_auto_test ran the rules' and the window's suites.
            self.assertRegex(built.stdout, r"100% tests passed, 0 tests failed out of [1-9]")

            self.assertEqual(sorted(os.path.basename(path)
                                    for path in glob.glob(os.path.join(scratch, "*.deb"))),
                             ["bulls-and-cows-dbgsym_1.0.0-1_amd64.deb",
                              "bulls-and-cows_1.0.0-1_amd64.deb"])
            package = os.path.join(scratch, "bulls-and-cows_1.0.0-1_amd64.deb")
            listing = subprocess.run(["dpkg-deb", "--contents", package], capture_output=True,
                                     text=True, timeout=60, check=True).stdout
            for path in ("./usr/games/bulls-and-cows", "./usr/share/doc/bulls-and-cows/copyright",
                         "./usr/share/doc/bulls-and-cows/changelog.Debian.gz",
                         "./usr/share/man/man6/bulls-and-cows.6.gz"):
                self.assertIn(f" {path}\n", listing)
            page = subprocess.run(["dpkg-deb", "--fsys-tarfile", package], capture_output=True,
                                  timeout=60, check=True).stdout
            manual = subprocess.run(["tar", "-xO", "./usr/share/man/man6/bulls-and-cows.6.gz"],
                                    input=page, capture_output=True, timeout=60,
                                    check=True).stdout
            self.assertIn(".I /usr/games/bulls-and-cows\n", gzip.decompress(manual).decode())

            complaints, report = lintian_complaints(
                os.path.join(scratch, "bulls-and-cows_1.0.0-1_amd64.changes"))
            self.assertEqual(complaints, [], report)

            # The package's autopkgtest, run here as its plain command against the package
            # unpacked, not installed: autopkgtest's own runner would install it on this machine.
            root = os.path.join(scratch, "root")
            subprocess.run(["dpkg-deb", "-x", package, root], timeout=60, check=True)
            with open(os.path.join(tree, "debian", "tests", "control"), encoding="utf-8") as tests:
                names = re.findall(r"^Tests: (.*)$", tests.read(), re.M)
            for name in " ".join(names).split():
                with self.subTest(autopkgtest=name):
                    ran = subprocess.run(
                        [os.path.join(tree, "debian", "tests", name)], capture_output=True,
                        text=True, timeout=300, check=False,
                        env=dict(os.environ, BAC_GAME=os.path.join(root, "usr", "games",
                                                                    "bulls-and-cows"),
                                 AUTOPKGTEST_TMP=scratch))
                    self.assertEqual(ran.returncode, 0, ran.stdout + ran.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
