# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# A Debian package of the game: `cpack -G DEB` in a build folder (scripts/package makes one with
# Debian's hardening flags and the game in /usr/games).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bulls-and-cows)
set(CPACK_PACKAGE_VENDOR "The Bulls and Cows developers")
# The project has no domain of its own yet; example.org stands in for it.
set(CPACK_PACKAGE_CONTACT "The Bulls and Cows developers <bulls-and-cows@example.org>")
# The summary is the description's first line, which package managers show in their lists; CPack
# would otherwise take the project's Russian title for it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number guessing game of bulls and cows")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The computer thinks of a four-digit number with four different digits.
Each guess is answered with its bulls, the digits standing in their right
places, and its cows, the digits of the number standing elsewhere, until the
number is found; a player can also give up to see it and play on.
.
The game's interface is in Russian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps. Named here is what the game loads at run time
# without linking it: the X11 platform plugin, the font that stands in for Arial, and Qt's own
# Russian texts; and, for Wayland sessions and the pointer's shapes, what it can do without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, libxcursor1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Stripped as Debian's own packages are, comment and note sections included.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/scripts/strip-package.cmake)
include(CPack)
