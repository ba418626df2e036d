// One program of the suite as the rest of the tree sees it: its name, what
// people call it, how its window is made, the names it is installed under,
// what the benchmarks time of it and the numbers a walk types into it.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "form_step.h"
#include "message_box.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace programs {

// Makes the program's window model, writing numbers with the system's
// decimal separator and reporting through the message box.
using WindowFactory = std::unique_ptr<calc::CalculatorWindow> (*)(char decimal_separator,
                                                                  calc::MessageBox &message_box);

// What the benchmarks time of the window besides its activation and a press
// in the output direction.
struct BenchmarkCases {
    // Turns the window to the search direction and types a required output;
    // empty for a program without one, which has no press in that direction
    // to time.
    std::span<const FormStep> to_search;
    // The selection chain: after these steps, picks of the list alternating
    // between its two entries, each with all the handlers it runs nested.
    std::span<const FormStep> chain_setup;
    calc::ControlName chain_list;
    std::array<std::string_view, 2> chain_entries;
};

struct Program {
    // The name of its executable, of its window library (NAME_window) and of
    // its folder of scenarios; calc_script opens it by this name.
    std::string_view name;
    // What people call the program, and what it calculates: the Name and
    // the Comment of its desktop entry.
    std::string_view caption;
    std::string_view summary;
    WindowFactory make_window;
    // Its icon's name in the icon theme (the Icon of its desktop entry; the
    // picture is packaging/icons/ICON.svg), and its desktop entry's file
    // name (packaging/desktop/).
    std::string_view icon;
    std::string_view desktop_entry;
    BenchmarkCases benchmark;
    // The counts, lengths and sizes its rules compare with: a random walk
    // types numbers next to each. What a walk checks (invariants, allowed
    // messages) is test code and stays with the walks, by the name.
    std::span<const int> walk_bounds;
};

} // namespace programs
