// The programs the walks drive: each program of the registry, whose row
// gives its window, with the rules a walk checks it by and the numbers
// worth typing into it. The rules are test code and stay here, kept by the
// program's name.
#pragma once

#include "programs.h"
#include "step_view.h"

#include <span>
#include <string_view>

namespace monkey {

struct Program {
    const programs::Program *row;
    const ProgramRules *rules;
    std::string_view name() const { return row->name; }
};

// The rules kept for the program of this name; nothing for a program
// without rules.
const ProgramRules *rules_of(std::string_view name);

// Every program of the registry that has rules, in the registry's order.
std::span<const Program> walked_programs();

} // namespace monkey
