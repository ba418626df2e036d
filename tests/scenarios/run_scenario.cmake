# Runs one scenario through calc_script and compares its standard output
# and exit status with NAME.expected (and NAME.rc, 0 when absent). With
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
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${stem}.expected:\n--- actual\n${actual}--- expected\n${expected}")
endif()
