# Fails when the code of a window or of the frame names a control by a
# string literal: windows name their controls by the checked constants of
# their names headers, made from the control tables. The tables, the row
# builders and the names headers are where the literals belong.
cmake_minimum_required(VERSION 3.25)
file(GLOB tables ${SOURCE_DIR}/*/*_controls.h ${SOURCE_DIR}/common/*/*_controls.h
     ${SOURCE_DIR}/common/frame/temperature_head.h)
set(names "")
foreach(table IN LISTS tables)
    file(READ ${table} text)
    string(REGEX MATCHALL "[{(]\"[A-Za-z_][A-Za-z0-9_]*(\\([0-9]+\\))?\"," rows "${text}")
    foreach(row IN LISTS rows)
        string(REGEX REPLACE "^[{(]\"(.*)\",$" "\\1" name "${row}")
        list(APPEND names "${name}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(LENGTH names count)
if(count LESS 50)
    message(FATAL_ERROR "found only ${count} control names in the tables")
endif()

file(GLOB code ${SOURCE_DIR}/common/*/*.cpp ${SOURCE_DIR}/common/*/*.h ${SOURCE_DIR}/ln/*.cpp
     ${SOURCE_DIR}/ln/*.h ${SOURCE_DIR}/lidorna/*.cpp ${SOURCE_DIR}/lidorna/*.h
     ${SOURCE_DIR}/melot/*.cpp ${SOURCE_DIR}/melot/*.h ${SOURCE_DIR}/tilvar/*.cpp
     ${SOURCE_DIR}/tilvar/*.h)
list(REMOVE_ITEM code ${tables})
list(FILTER code EXCLUDE REGEX "_names\\.h$")
set(found "")
foreach(file IN LISTS code)
    file(READ ${file} text)
    string(REGEX MATCHALL "\"[A-Za-z_][A-Za-z0-9_]*(\\([0-9]+\\))?\"" literals "${text}")
    foreach(literal IN LISTS literals)
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" name "${literal}")
        if(name IN_LIST names)
            file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
            list(APPEND found "${where}: \"${name}\"")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" report)
    message(FATAL_ERROR "controls named by literals outside the tables:\n${report}")
endif()
