// The start of every Qt calculator program: the application, the system's
// decimal separator, the message box, the window model and its view.
#pragma once

#include "program.h"

#include <functional>

namespace gui {

class FormView;

// Runs once, right after the window's activation handling has finished.
using AfterActivation = std::function<void(FormView &view)>;

// The separator the window model writes numbers with: "." on a system that
// writes decimals with a point, "," otherwise.
char system_decimal_separator();

// Shows the window of the program and runs until it is closed,
// unless the command line asks for the help or the version or holds an
// option the program refuses (command_line.h): then it returns at once,
// before any display is opened. The programs pass no after_activation; the
// start-up harness passes one that ends the run there.
int run_calculator(int argc, char **argv, const programs::Program &program,
                   const AfterActivation &after_activation = {});

} // namespace gui
