// The start of every Windows calculator program: its --version, the
// system's decimal separator, the message box, the window model, its view,
// and the messages until the window is closed.
#pragma once

#include "program.h"

#include <functional>

namespace win {

class FormWindow;

// The separator the window model writes numbers with: "." where the user's
// locale writes decimals with a point, "," otherwise.
char system_decimal_separator();

// Runs once the window has been shown and painted the first time.
using AfterFirstPaint = std::function<void(FormWindow &view)>;

// With --version, prints "PROGRAM VERSION" where a console is attached and
// ends; otherwise shows the program's window and runs until it is closed.
// The programs pass no after_first_paint; the start-up harness passes one
// that ends the run there.
int run_program(const programs::Program &program, int show_command,
                const AfterFirstPaint &after_first_paint = {});

} // namespace win
