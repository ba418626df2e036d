// One program of the suite as the rest of the tree sees it: its name, what
// people call it, how its window is made and the names it is installed
// under.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "message_box.h"

#include <memory>
#include <string_view>

namespace programs {

// Makes the program's window model, writing numbers with the system's
// decimal separator and reporting through the message box.
using WindowFactory = std::unique_ptr<calc::CalculatorWindow> (*)(char decimal_separator,
                                                                  calc::MessageBox &message_box);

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
};

} // namespace programs
