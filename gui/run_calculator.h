// The start of every Qt calculator program: the application, the system's
// decimal separator, the message box, the window model and its view.
#pragma once

#include "calculator_window.h"
#include "message_box.h"

#include <memory>

namespace gui {

using WindowFactory = std::unique_ptr<calc::CalculatorWindow> (*)(char decimal_separator,
                                                                  calc::MessageBox &message_box);

// The separator the window model writes numbers with: "." on a system that
// writes decimals with a point, "," otherwise.
char system_decimal_separator();

// Shows the window that make_window builds and runs until it is closed.
int run_calculator(int argc, char **argv, WindowFactory make_window);

} // namespace gui
