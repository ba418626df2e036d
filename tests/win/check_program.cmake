# The smoke test of one Windows program under wine (WINE_RUN runs a Windows
# program in the run's wine session): --version prints its name and the
# suite's version, and win_smoke finds its window in its activation state
# and its «О программе» box on F1, and sees it close on Alt+F4, on WM_CLOSE
# and on Escape.
execute_process(COMMAND ${WINE_RUN} ${PROGRAM_EXE} --version
                RESULT_VARIABLE status OUTPUT_VARIABLE version ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT version STREQUAL "${PROGRAM} ${VERSION}\n")
    message(FATAL_ERROR "--version ended with ${status} and printed \"${version}\"\n${errors}")
endif()
execute_process(COMMAND ${WINE_RUN} ${WIN_SMOKE} ${PROGRAM_EXE} ${VERSION}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "win_smoke ended with ${status}\n${output}${errors}")
endif()
