# Takes the picture of PROGRAM after SCENARIO with calc_shot into OUT and
# checks that a PNG of the window's size came out; the size is the one that
# the start-up harness CALC_START reports for the program's window.
execute_process(COMMAND ${CALC_START} ${PROGRAM}
                RESULT_VARIABLE status OUTPUT_VARIABLE size ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT size MATCHES "^([0-9]+) ([0-9]+)")
    message(FATAL_ERROR "calc_start ended with ${status}: ${size}${errors}")
endif()
set(WIDTH ${CMAKE_MATCH_1})
set(HEIGHT ${CMAKE_MATCH_2})
execute_process(COMMAND ${CALC_SHOT} ${PROGRAM} ${OUT} ${SCENARIO}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "calc_shot ended with ${status}\n${output}${errors}")
endif()
file(READ ${OUT} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 0 16 signature)
if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${OUT} is not a PNG")
endif()
# The IHDR chunk: width and height as 32-bit big-endian numbers.
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")
if(NOT width EQUAL WIDTH OR NOT height EQUAL HEIGHT)
    message(FATAL_ERROR "the picture is ${width} x ${height}, the window ${WIDTH} x ${HEIGHT}")
endif()
file(REMOVE ${OUT})
