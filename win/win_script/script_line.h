// The lines of a scenario and the texts the driver prints, by the rules of
// the scenario driver's contract (../shared/calc_script.md).
#pragma once

#include "calculator_window.h"

#include <string>
#include <string_view>

namespace win_script {

struct Command {
    std::string_view word;
    std::string_view name;
    std::string_view text; // everything after the blank that follows the name
};

Command split(std::string_view line);

// Blank lines and lines whose first non-blank character is "#".
bool skipped(std::string_view line);

// Line feeds inside printed texts are written as the two characters \n.
std::string escaped(std::string_view text);

// A text as it stands, an integer in decimal digits, a single or double as
// the shortest text with a point that reads back to the same value.
std::string variable_text(const calc::VariableValue &value);

} // namespace win_script
