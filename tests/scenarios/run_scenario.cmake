# Runs one scenario through calc_script and compares its standard output
# and exit status with NAME.expected (and NAME.rc, 0 when absent); where
# NAME.reason is given, the last line on standard error must be the driver's
# name, ": " and that reason ("line N: ..."). With
# FROM_STDIN set, the scenario is fed on standard input ("calc_script -").
# RUNNER, when set, runs the driver (node for the WebAssembly build's).
if(FROM_STDIN)
    execute_process(
        COMMAND ${RUNNER} ${CALC_SCRIPT} -
        INPUT_FILE ${SCENARIO}
        OUTPUT_VARIABLE actual
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
else()
    execute_process(
        COMMAND ${RUNNER} ${CALC_SCRIPT} ${SCENARIO}
        OUTPUT_VARIABLE actual
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
endif()
string(REGEX REPLACE "\\.txt$" "" stem "${SCENARIO}")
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
