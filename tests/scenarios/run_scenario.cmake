# Runs one scenario through calc_script and compares its standard output
# and exit status with NAME.expected (and NAME.rc, 0 when absent); where
# NAME.reason is given, the last line on standard error must be the driver's
# name, ": " and that reason ("line N: ..."). With
# FROM_STDIN set, the scenario is fed on standard input ("calc_script -").
# RUNNER, when set, runs the driver (node for the WebAssembly build's).
# WORK_DIR, when set, is made empty and the driver runs in it, with the
# files of FILES_DIR copied in first; then every file of WRITTEN_DIR, when
# it exists, must equal byte for byte the file of that name that the
# scenario wrote there (the room schedule's scenarios: files read, saved
# and exported).
if(WORK_DIR)
    file(REMOVE_RECURSE ${WORK_DIR})
    file(MAKE_DIRECTORY ${WORK_DIR})
    if(FILES_DIR)
        file(COPY ${FILES_DIR}/ DESTINATION ${WORK_DIR})
    endif()
else()
    set(WORK_DIR .)
endif()
if(FROM_STDIN)
    execute_process(
        COMMAND ${RUNNER} ${CALC_SCRIPT} -
        INPUT_FILE ${SCENARIO}
        WORKING_DIRECTORY ${WORK_DIR}
        OUTPUT_VARIABLE actual
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
else()
    execute_process(
        COMMAND ${RUNNER} ${CALC_SCRIPT} ${SCENARIO}
        WORKING_DIRECTORY ${WORK_DIR}
        OUTPUT_VARIABLE actual
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
endif()
string(REGEX REPLACE "\\.(txt|scenario)$" "" stem "${SCENARIO}")
file(READ "${stem}.expected" expected)
set(expected_status 0)
if(EXISTS "${stem}.rc")
    file(READ "${stem}.rc" expected_status)
    string(STRIP "${expected_status}" expected_status)
endif()
if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(EXISTS "${stem}.reason")
    file(READ "${stem}.reason" reason)
    string(STRIP "${reason}" reason)
    string(REGEX MATCH "[^\n]*\n?$" last_line "${errors}")
    string(REGEX REPLACE "^[a-z_]+: " "" stated "${last_line}")
    string(STRIP "${stated}" stated)
    if(NOT stated STREQUAL reason)
        message(FATAL_ERROR "the reason given is \"${stated}\", expected \"${reason}\"\n${errors}")
    endif()
endif()
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${stem}.expected:\n--- actual\n${actual}--- expected\n${expected}")
endif()
if(WRITTEN_DIR AND IS_DIRECTORY ${WRITTEN_DIR})
    file(GLOB written RELATIVE ${WRITTEN_DIR} ${WRITTEN_DIR}/*)
    foreach(name IN LISTS written)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}
                                ${WRITTEN_DIR}/${name}
                        RESULT_VARIABLE differs)
        if(differs)
            message(FATAL_ERROR "${name} differs from ${WRITTEN_DIR}/${name}")
        endif()
    endforeach()
endif()
