# The WebAssembly build (emcmake cmake -S . -B build-web -DCALC_GUI=OFF):
# the programs' code in one module for the browser (web/), and the tests and
# the scenario driver for node. A target meant for the browser sets its
# property CALC_BROWSER; every other executable runs under node, reads the
# host's files directly and compiles its WebAssembly at once (node's own
# fetch cannot load a file path).
if(CALC_GUI)
    message(FATAL_ERROR "The WebAssembly build has no Qt view: configure it with -DCALC_GUI=OFF")
endif()
set(CALC_BENCHMARKS OFF CACHE BOOL "No Google Benchmark for WebAssembly" FORCE)
# dpkg-buildflags hardens Debian's native programs; WebAssembly has no use
# for its flags (no stack protector in emscripten's C library).
set(CALC_HARDENING OFF CACHE BOOL "No hardening flags for WebAssembly" FORCE)

# emcmake names node with a flag that node 20 no longer knows; the tests
# need none.
find_program(NODE_PROGRAM NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_PROGRAM} CACHE FILEPATH "Runs the tests" FORCE)

# emcc's JavaScript passes at link time need Debian's acorn, where a node
# from elsewhere does not look by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

set(node_program $<NOT:$<BOOL:$<TARGET_PROPERTY:CALC_BROWSER>>>)
add_link_options($<${node_program}:-sNODERAWFS=1> $<${node_program}:-sWASM_ASYNC_COMPILATION=0>
                 $<${node_program}:-sALLOW_MEMORY_GROWTH=1> $<${node_program}:-sEXIT_RUNTIME=1>)
