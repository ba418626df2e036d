# Makes the project of the picture scenario SCENARIO with CALC_SCRIPT in the
# folder WORK, draws room_schedule's window and its regimes with
# SCHEDULE_SHOT, and checks that two PNG pictures came out.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CALC_SCRIPT} ${SCENARIO} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "calc_script ended with ${status}\n${output}${errors}")
endif()
file(GLOB projects ${WORK}/*.hrs)
list(LENGTH projects count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the scenario saved ${count} projects: ${projects}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK} ${SCHEDULE_SHOT}
                        ${projects} ${WORK}/schedule.png ${WORK}/regimes.png "Дом"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "schedule_shot ended with ${status}\n${output}${errors}")
endif()
foreach(picture IN ITEMS schedule regimes)
    file(READ ${WORK}/${picture}.png header LIMIT 8 HEX)
    if(NOT header STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${picture}.png is not a PNG")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
