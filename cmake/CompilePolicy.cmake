# One interface target carries the compile policy of our own code.
add_library(calc_policy INTERFACE)
target_compile_features(calc_policy INTERFACE cxx_std_20)
target_compile_options(calc_policy INTERFACE
    -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Wpedantic
    -Wconversion -Wsign-conversion)

# Warnings are errors in the project's own builds and in CI (scripts/build
# and scripts/run-tests turn this on), never in a user's or a packager's
# build, where another compiler or another optimisation level may warn where
# ours does not.
option(CALC_WERROR "Treat compiler warnings as errors (the project's own builds and CI)" OFF)
if(CALC_WERROR)
    target_compile_options(calc_policy INTERFACE -Werror)
endif()

# GCC 12 at -O3 (a Release build) warns of an overlapping memcpy inside
# libstdc++'s operator+(const char *, std::string &&) for a one-letter
# prefix ("<" + text): a known false positive of -Wrestrict in GCC 12
# (GCC bug 105329), not a fault of the code that calls it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(calc_policy INTERFACE -Wno-restrict)
endif()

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

# The hardening a Debian system builds its programs with: the flags that
# dpkg-buildflags gives with all its hardening features on, less those it
# gives with all of them off (stack protector, format checks, fortified
# libc calls, read-only relocations bound at start). Fortified calls need an
# optimising build; the sanitizer and fuzz builds are never shipped and
# check memory themselves. The flags are those of this Debian's own
# programs, not of a cross build for Windows, whose linker sets the
# Windows counterparts (ASLR, DEP) by default.
option(CALC_HARDENING "Compile and link with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(CALC_HARDENING AND DPKG_BUILDFLAGS AND NOT WIN32 AND NOT CALC_SANITIZE AND NOT CALC_FUZZ)
    function(calc_buildflags kind hardening out)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${hardening}
                    ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(${out} ${flags} PARENT_SCOPE)
    endfunction()
    function(calc_hardening_flags kind out)
        calc_buildflags(${kind} +all hardened)
        calc_buildflags(${kind} -all plain)
        if(plain)
            list(REMOVE_ITEM hardened ${plain})
        endif()
        set(${out} ${hardened} PARENT_SCOPE)
    endfunction()
    calc_hardening_flags(CPPFLAGS hardening_cppflags)
    calc_hardening_flags(CXXFLAGS hardening_cxxflags)
    calc_hardening_flags(LDFLAGS hardening_ldflags)
    set(optimising $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    target_compile_options(calc_policy INTERFACE
        ${hardening_cxxflags} "$<${optimising}:${hardening_cppflags}>")
    target_link_options(calc_policy INTERFACE ${hardening_ldflags})
    set(CALC_HARDENED $<BOOL:${optimising}>)
else()
    set(CALC_HARDENED 0)
endif()
