// The programs the walks drive, one row each: the name calc_script opens it
// by and its rules.
#pragma once

#include "step_view.h"

#include <span>
#include <string_view>

namespace monkey {

struct Program {
    std::string_view name;
    const ProgramRules *rules;
};

std::span<const Program> programs();

// Nothing for a name that is not in the table.
const Program *find_program(std::string_view name);

} // namespace monkey
