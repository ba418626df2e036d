// The programs the web module opens, by name: those of the suite's
// registry, so that a program of the list needs nothing more on the web.
#pragma once

#include "calculator_window.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// Nothing for a name that is not one of the programs.
std::unique_ptr<calc::CalculatorWindow>
make_program_window(std::string_view program, char separator, calc::MessageBox &message_box);

std::vector<std::string> web_program_names();

// What the «О программе» box of the program says: its name and version,
// what it calculates (its registry row's summary) and the window's caption.
std::string about_text(std::string_view program, std::string_view caption);

} // namespace web
