# Fails when any C++ file of the tree is not formatted as .clang-format says.
file(GLOB_RECURSE sources ${SOURCE_DIR}/common/*.[ch]* ${SOURCE_DIR}/ln/*.[ch]*
     ${SOURCE_DIR}/lidorna/*.[ch]* ${SOURCE_DIR}/gui/*.[ch]* ${SOURCE_DIR}/tools/*.[ch]*
     ${SOURCE_DIR}/tests/*.[ch]* ${SOURCE_DIR}/bench/*.[ch]*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "unformatted code (run clang-format -i):\n${report}")
endif()
