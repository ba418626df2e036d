// The text of the short «О программе» box that F1 opens over a calculator
// window: the program's name and version, what it calculates in one line
// where the program tells it, and the window's own caption.
#pragma once

#include <string>
#include <string_view>

namespace calc {

std::string about_text(std::string_view program, std::string_view version, std::string_view summary,
                       std::string_view caption);

} // namespace calc
