# One interface target carries the compile policy of our own code.
add_library(calc_policy INTERFACE)
target_compile_features(calc_policy INTERFACE cxx_std_20)
target_compile_options(calc_policy INTERFACE
    -Wall -Wextra -Werror -Wold-style-cast -Wnon-virtual-dtor -pedantic-errors
    -Wconversion -Wsign-conversion)

option(CALC_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
if(CALC_SANITIZE)
    target_compile_options(calc_policy INTERFACE
        -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(calc_policy INTERFACE
        -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero)
endif()

# For the fuzz targets (tests/fuzz): clang only. The code is instrumented for
# libFuzzer and checked by the same sanitizers.
option(CALC_FUZZ "Build the libFuzzer targets (with clang)" OFF)
if(CALC_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "CALC_FUZZ needs clang: CXX=clang++ cmake ... -DCALC_FUZZ=ON")
    endif()
    target_compile_options(calc_policy INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow,float-divide-by-zero
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(calc_policy INTERFACE
        -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero)
endif()
