# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# Run while installing: writes the manual page with the installed files' paths under the prefix
# in force, compresses it as Debian's tools want it (gzip -9n: no name, no time stamp) and
# installs it, into DESTDIR as CPack and packagers give it.
set(BAC_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${BAC_INSTALL_BINDIR}/${BAC_EXECUTABLE}")
set(BAC_INSTALLED_DATADIR "${CMAKE_INSTALL_PREFIX}/${BAC_INSTALL_DATADIR}")
configure_file("${BAC_MANUAL_PAGE}" "${BAC_MANUAL_PAGE_BUILD}/bulls-and-cows.6" @ONLY)
execute_process(
    COMMAND gzip -9n
    INPUT_FILE "${BAC_MANUAL_PAGE_BUILD}/bulls-and-cows.6"
    OUTPUT_FILE "${BAC_MANUAL_PAGE_BUILD}/bulls-and-cows.6.gz"
    COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${BAC_MANUAL_PAGE_DESTINATION}" TYPE FILE
    FILES "${BAC_MANUAL_PAGE_BUILD}/bulls-and-cows.6.gz")
