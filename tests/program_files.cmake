# The files a program of CALC_PROGRAMS brings besides its line there, as the
# README's tree names them (between its "program files" marks; the check
# compares the two lists). PROGRAM stands for the program's name, FAMILY for
# its family folder (the part of the name before the first "_").

# Files and folders (ending in "/", holding at least one file) of its own.
set(CALC_PROGRAM_FILES
    FAMILY/CMakeLists.txt
    FAMILY/FAMILY_controls.h
    FAMILY/FAMILY_names.h
    FAMILY/PROGRAM_window.h
    tests/scenarios/PROGRAM/
    tests/gui/PROGRAM_gui_test.cpp
    tests/monkey/FAMILY_rules.cpp
    packaging/desktop/PROGRAM.desktop
    packaging/icons/PROGRAM.svg
    packaging/man/PROGRAM.1.in
    packaging/metainfo/PROGRAM.metainfo.xml.in
    docs/pictures/PROGRAM.txt)

# Shared tables that hold a row of its own, which names it.
set(CALC_PROGRAM_ROWS
    programs/rows.h
    bench/cases/benchmark_cases.h
    tests/unit/programs_test.cpp
    tests/gui/tab_order_gui_test.cpp
    tests/gui/reader_tree_check.py
    tests/web/page_test.mjs
    tests/web/accessibility_page_test.mjs)
