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
