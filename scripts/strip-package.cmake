# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# Run by CPack before it packs: strips the installed executable as Debian's dh_strip does.
file(GLOB_RECURSE executables LIST_DIRECTORIES false
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bulls-and-cows")
foreach(executable IN LISTS executables)
    execute_process(
        COMMAND strip --remove-section=.comment --remove-section=.note --strip-unneeded
                ${executable}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
