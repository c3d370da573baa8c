# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The game as a user installs it: `cmake --install` and the Debian package put the executable,
desktop entry, AppStream metadata, icons, manual page, copyright and changelog where a desktop
and Debian's tools find them; lintian and AppStream's composer accept the package; and the
installed game starts under the one name its desktop entry gives it."""

import configparser
import glob
import gzip
import os
import re
import struct
import subprocess
import tempfile
import unittest
from xml.etree import ElementTree

from desktop_support.desktop import (APP_ID, Desktop, NoWindowManager, NoXServer, run_tests,
                                     wait_until)
from desktop_support.startup_notification import StartupMessages

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUILD = os.environ["BAC_BUILD_DIR"]
PACKAGE_BUILD = os.environ["BAC_PACKAGE_BUILD_DIR"]
PANEL = os.environ["BAC_PANEL"]
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def installed_files(bindir):
    return {
        "executable": f"{bindir}/bulls-and-cows",
        "desktop entry": f"share/applications/{APP_ID}.desktop",
        "metainfo": f"share/metainfo/{APP_ID}.metainfo.xml",
        "manual page": "share/man/man6/bulls-and-cows.6.gz",
        "copyright": "share/doc/bulls-and-cows/copyright",
        "changelog": "share/doc/bulls-and-cows/changelog.gz",
        "scalable icon": f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        **{f"{size} px icon": f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
           for size in ICON_SIZES},
    }


def run(*command, timeout=900, umask=None):
    done = subprocess.run(command, capture_output=True, text=True, timeout=timeout, check=False,
                          preexec_fn=None if umask is None else lambda: os.umask(umask))
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed:\n{done.stdout}\n{done.stderr}")
    return done.stdout


def png_size(path):
    with open(path, "rb") as icon:
        header = icon.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


class Installation(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="bulls-and-cows-install-")
        self.addCleanup(self.scratch.cleanup)

    def check_installed(self, prefix, bindir, named_prefix=None):
        """Checks the files installed under prefix, which the installed files know by
        named_prefix (a package's /usr, unpacked elsewhere)."""
        files = installed_files(bindir)
        for what, path in files.items():
            self.assertTrue(os.path.isfile(os.path.join(prefix, path)), f"{what}: {path}")
        self.assertTrue(os.access(os.path.join(prefix, files["executable"]), os.X_OK))
        self.assert_no_run_path(os.path.join(prefix, files["executable"]))
        run("desktop-file-validate", os.path.join(prefix, files["desktop entry"]))
        # Nothing to say even when pedantic, but that the id has capitals (it is the desktop's
        # name for the game, and Qt's for its windows); and that the developer is given in two
        # tags, each of which one of Debian 12's AppStream (0.16) and Debian 13's (1.0) does not
        # take.
        report = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net",
                                 os.path.join(prefix, files["metainfo"])],
                                capture_output=True, text=True, timeout=60, check=False)
        self.assertEqual(report.returncode, 0, report.stdout)
        tags = set(re.findall(r"^[EWIP]: \S+ (\S+)", report.stdout, re.M))
        self.assertIn(tags, ({"cid-contains-uppercase-letter", "unknown-tag"},
                             {"cid-contains-uppercase-letter", "developer-name-tag-deprecated"}),
                      report.stdout)
        for size in ICON_SIZES:
            self.assertEqual(png_size(os.path.join(prefix, files[f"{size} px icon"])),
                             (size, size))
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(os.path.join(prefix, files["desktop entry"]), encoding="utf-8")
        section = entry["Desktop Entry"]
        # English by default, Russian for Russian desktops.
        self.assertEqual(section["Name"], "Bulls and Cows")
        self.assertEqual(section["Name[ru]"], "Быки и коровы")
        self.assertEqual(section["StartupWMClass"], APP_ID)

        # The manual page names the files where they are.
        with gzip.open(os.path.join(prefix, files["manual page"]), "rt", encoding="utf-8") as page:
            named = re.findall(r"^\.I (.*)$", page.read().partition(".SH FILES")[2], re.M)
        named_prefix = named_prefix or prefix
        self.assertEqual(named, [f"{named_prefix}/{files['executable']}",
                                 f"{named_prefix}/{files['desktop entry']}",
                                 f"{named_prefix}/{files['metainfo']}",
                                 f"{named_prefix}/share/icons/hicolor/*/apps/{APP_ID}.*"])
        return section

    def check_catalog(self, catalogs):
        """What a software centre shows of the game: its screenshots, which the project keeps
        at the size the metadata gives, its release with its notes, and its addresses."""
        self.assertEqual(len(catalogs), 1, catalogs)
        with gzip.open(catalogs[0]) as catalog:
            component = ElementTree.parse(catalog).getroot().find("component")
        images = component.findall("screenshots/screenshot/image")
        self.assertEqual(len(images), 2)
        for image in images:
            name = image.text.rsplit("/", 1)[1]
            kept = os.path.join(SOURCE, "data", "screenshots", name)
            self.assertEqual(png_size(kept), (int(image.get("width")), int(image.get("height"))))
        release = component.find("releases/release")
        self.assertEqual(release.get("version"), "1.0.0")
        self.assertTrue(release.findtext("description/p", "").strip())
        self.assertEqual({url.get("type") for url in component.findall("url")},
                         {"homepage", "bugtracker", "vcs-browser"})
        # The composer would otherwise count the translated share of the texts as nothing.
        self.assertEqual([(lang.text, lang.get("percentage"))
                          for lang in component.findall("languages/lang")], [("ru", "100")])
        self.assertEqual({control.text for control in component.findall("supports/control")},
                         {"keyboard", "pointing"})

    def assert_no_run_path(self, executable):
        # The game's libraries are the system's. A run path would have the loader look elsewhere
        # first; an empty entry, as CMake leaves in a build tree, means the working directory.
        self.assertNotRegex(run("readelf", "--dynamic", executable), r"\((RPATH|RUNPATH)\)")

    def test_the_built_game_looks_for_its_libraries_only_in_the_system(self):
        self.assert_no_run_path(os.environ["BAC_EXECUTABLE"])

    def test_cmake_install(self):
        prefix = os.path.join(self.scratch.name, "prefix")
        run("cmake", "--install", BUILD, "--prefix", prefix, umask=0o002)
        self.check_installed(prefix, "bin")
        # Folders as a package has them, whatever the umask of whoever installs.
        for folder, _, _ in os.walk(prefix):
            self.assertEqual(os.stat(folder).st_mode & 0o777, 0o755, folder)

    def test_debian_package(self):
        # Built with a umask that lets the group write, as some systems set it: the package's
        # folders must not take it on.
        run(os.path.join(SOURCE, "scripts", "package"), PACKAGE_BUILD, umask=0o002)
        packages = glob.glob(os.path.join(PACKAGE_BUILD, "*.deb"))
        self.assertEqual(len(packages), 1, packages)
        package = packages[0]
        # The Windows packages come beside it.
        for pattern in ("bulls-and-cows-*-windows-x86_64.zip", "bulls-and-cows-*-x64.msi"):
            self.assertEqual(len(glob.glob(os.path.join(PACKAGE_BUILD, pattern))), 1, pattern)

        fields = {name: run("dpkg-deb", "-f", package, name)
                  for name in ("Depends", "Recommends", "Section", "Maintainer", "Description")}
        # Debian 13 names the libraries that changed to a 64-bit time_t with a "t64" suffix.
        depends = {d.strip().split(" ")[0].removesuffix("t64") for d in fields["Depends"].split(",")}
        self.assertLessEqual({"libqt6core6", "libqt6gui6", "libqt6widgets6", "libxcb1", "libc6",
                              "libstdc++6", "qt6-qpa-plugins", "fonts-liberation"}, depends)
        # The game copes without Qt's translations (its context menu is then in English).
        self.assertNotIn("qt6-translations-l10n", depends)
        self.assertLessEqual({"qt6-translations-l10n", "qt6-wayland", "libxcursor1"},
                             {r.strip() for r in fields["Recommends"].split(",")})
        self.assertEqual(fields["Section"].strip(), "games")
        self.assertNotIn("localhost", fields["Maintainer"])
        summary, *extended = fields["Description"].splitlines()
        # Package managers list a package by its summary: the English one.
        self.assertEqual(summary, "number guessing game of bulls and cows")
        self.assertGreater(len(extended), 2, "an extended description")
        self.assertNotIn(summary, " ".join(extended))

        lintian = subprocess.run(["lintian", "--pedantic", "--display-info", package],
                                 capture_output=True, text=True, timeout=600, check=False)
        # The one tag the changelog, Debian's, brings: its first upload closes no bug.
        complaints = [line for line in lintian.stdout.splitlines() if re.match(r"[EW]: ", line)
                      and "initial-upload-closes-no-bugs" not in line]
        self.assertEqual(complaints, [], lintian.stdout)

        root = os.path.join(self.scratch.name, "root")
        run("dpkg-deb", "-x", package, root)
        entry = self.check_installed(os.path.join(root, "usr"), "games", named_prefix="/usr")

        composed = os.path.join(self.scratch.name, "composed")
        report = run("appstreamcli", "compose", "--no-net", f"--result-root={composed}",
                     "--origin=bulls-and-cows", "--print-report=full", root)
        self.assertIn("Success!", report)
        self.assertNotIn("icon-not-found", report)
        # The icon, cached as a software centre shows it: PNG, or JPEG XL from AppStream 1.2 on.
        self.assertTrue([path for extension in ("png", "jxl") for path in
                         glob.glob(os.path.join(composed, "**", f"{APP_ID}.{extension}"),
                                   recursive=True)], report)
        self.check_catalog(glob.glob(os.path.join(composed, "**", "*.xml.gz"), recursive=True))

        desktop = Desktop(accessibility=False)
        self.addCleanup(desktop.stop)
        try:
            desktop.start(PANEL)
        except (NoXServer, NoWindowManager) as error:
            self.skipTest(str(error))
        # Started as a launcher starts it from its desktop entry, which asks for startup
        # notification: the launcher's "new:" is answered by the game's "remove:".
        self.assertEqual(entry["StartupNotify"], "true")
        messages = StartupMessages(desktop.env["DISPLAY"])
        self.addCleanup(messages.close)
        startup_id = f"bulls-and-cows-test-{os.getpid()}_TIME0"
        messages.send(f'new: ID={startup_id} NAME="{entry["Name"]}" SCREEN=0')
        game = desktop.spawn(os.path.join(root, "usr", "games", entry["Exec"]),
                             env=dict(desktop.env, DESKTOP_STARTUP_ID=startup_id))
        window = wait_until(lambda: desktop.window_of(game, "^Быки и коровы$"),
                            "the installed game's window", alive=game)
        wait_until(lambda: f"remove: ID={startup_id}" in messages.messages(),
                   "the game to complete its startup notification", alive=game)
        wait_until(lambda: "Icon (32 x 32)" in desktop.property(window, "_NET_WM_ICON"),
                   "the installed game's 32 x 32 icon")
        # A dock puts the running game under its launcher by this class.
        window_class = re.findall(r'"([^"]*)"', desktop.property(window, "WM_CLASS"))[-1]
        self.assertEqual(window_class, entry["StartupWMClass"])
        self.assertTrue(os.path.isfile(
            os.path.join(root, "usr", "share", "applications", f"{window_class}.desktop")))


if __name__ == "__main__":
    run_tests()
