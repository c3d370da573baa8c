# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# Configures the project in BINARY_DIR with OPTIONS and, when TARGET is given, builds it.
# Run as `cmake -DSOURCE_DIR=… -DBINARY_DIR=… -DGENERATOR=… -DOPTIONS=… [-DTARGET=…] -P`.
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR} -DBAC_WERROR=ON
            ${OPTIONS}
    COMMAND_ERROR_IS_FATAL ANY)
if(TARGET)
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGET}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
