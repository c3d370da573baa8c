# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# A Debian package of the game: `cpack -G DEB` in a build folder (scripts/package makes one with
# Debian's hardening flags and the game in /usr/games).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bulls-and-cows)
set(CPACK_PACKAGE_VENDOR "The Bulls and Cows developers")

# What the package says of itself is written once, in debian/control, for both ways of making
# it: this one and the Debian source package.
file(READ ${PROJECT_SOURCE_DIR}/debian/control bac_debian_control)
# A field of debian/control: its first line, then each line that continues it, one space less.
function(debian_control_field name out)
    string(REGEX MATCH "\n${name}: *([^\n]*(\n [^\n]*)*)" field "${bac_debian_control}")
    string(REPLACE "\n " "\n" value "${CMAKE_MATCH_1}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
# A list field as one line, without the substitutions that only debhelper makes.
function(debian_control_list name out)
    debian_control_field(${name} value)
    string(REGEX REPLACE "[ \n]+" " " value "${value}")
    string(REGEX REPLACE "\\$\\{[^}]*\\}, *" "" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The project has no domain of its own yet; example.org stands in for it.
debian_control_field(Maintainer CPACK_PACKAGE_CONTACT)
# The summary is the description's first line, which package managers show in their lists; CPack
# would otherwise take the project's Russian title for it.
debian_control_field(Description description)
string(FIND "${description}" "\n" summary_end)
string(SUBSTRING "${description}" 0 ${summary_end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR body_start "${summary_end} + 1")
string(SUBSTRING "${description}" ${body_start} -1 CPACK_DEBIAN_PACKAGE_DESCRIPTION)
debian_control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
debian_control_field(Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries come from dpkg-shlibdeps. debian/control names what the game loads at run
# time without linking it: the X11 platform plugin, the font that stands in for Arial, and Qt's
# own Russian texts; and, for Wayland sessions and the pointer's shapes, what it can do without.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
debian_control_list(Depends CPACK_DEBIAN_PACKAGE_DEPENDS)
debian_control_list(Recommends CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Stripped as Debian's own packages are, comment and note sections included.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/scripts/strip-package.cmake)
include(CPack)
