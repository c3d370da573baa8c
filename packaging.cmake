# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# A Debian package of the game: `cpack -G DEB` in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bulls-and-cows)
set(CPACK_PACKAGE_VENDOR "The Bulls and Cows developers")
set(CPACK_PACKAGE_CONTACT "The Bulls and Cows developers <bulls-and-cows@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number guessing game: find four digits by bulls and cows")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries come from dpkg-shlibdeps; what the game loads at run time without linking
# it, the X11 platform plugin and the font that stands in for Arial, is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
