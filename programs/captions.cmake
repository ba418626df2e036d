# CALC_CAPTION_<program>: what people call each program of CALC_PROGRAMS,
# read from its row of the registry (rows.h), for the texts the build
# writes around the programs (the Windows README). A program of the list
# without a row there stops the configuration.
set(calc_rows_file ${CMAKE_CURRENT_LIST_DIR}/rows.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${calc_rows_file})
file(READ ${calc_rows_file} calc_rows_text)
foreach(program IN LISTS CALC_PROGRAMS)
    if(NOT calc_rows_text MATCHES "\\.name = \"${program}\",[ \n]*\\.caption = \"([^\"]*)\",")
        message(FATAL_ERROR "programs/rows.h has no row of ${program} with its caption")
    endif()
    set(CALC_CAPTION_${program} "${CMAKE_MATCH_1}")
endforeach()
