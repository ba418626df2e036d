# The libraries of the number-text rules, both header-only: fast_float reads
# numbers, {fmt} writes them. Their headers are copied into the build tree,
# so that a cross build (emscripten) sees them without the host's other
# headers; every build uses the copies.
find_path(FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
find_path(FMT_INCLUDE_DIR fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(number_libraries_include ${CMAKE_BINARY_DIR}/number_libraries/include)
file(COPY ${FAST_FLOAT_INCLUDE_DIR}/fast_float ${FMT_INCLUDE_DIR}/fmt
     DESTINATION ${number_libraries_include})

add_library(number_libraries INTERFACE)
target_include_directories(number_libraries SYSTEM INTERFACE ${number_libraries_include})
# No number is written in a locale's way ({fmt}'s "L"), so {fmt} is built
# without std::locale: the WebAssembly module then leaves out the C++
# library's locales (a fifth of its code, loaded and compiled at every
# start).
target_compile_definitions(number_libraries INTERFACE FMT_HEADER_ONLY
                           "FMT_STATIC_THOUSANDS_SEPARATOR=','")
