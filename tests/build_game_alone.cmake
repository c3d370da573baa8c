# Configures and builds only the rules library, with Qt's package hidden from CMake.
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
            -DBAC_WITH_WINDOW=OFF -DBAC_WITH_TESTS=OFF -DBAC_WERROR=ON
            -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target game
    COMMAND_ERROR_IS_FATAL ANY)
