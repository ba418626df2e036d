// The registry of the suite's programs: one row each, in the order of the
// build's list of programs (CALC_PROGRAMS). The programs' mains, the
// scenario driver, the picture tool, the benchmarks and the walks all find
// their programs here.
#pragma once

#include "program.h"

#include <span>
#include <string_view>
#include <vector>

namespace programs {

// Every program.
std::span<const Program> all();

// The program of this name; nothing for a name that is none of them.
const Program *find(std::string_view name);

} // namespace programs

// TRANSITIONAL: the names the Qt smoke tests still call; they move to
// programs::find and programs::all, and then these go.
inline programs::WindowFactory find_program(std::string_view name) {
    const programs::Program *program = programs::find(name);
    return program ? program->make_window : nullptr;
}

inline std::vector<std::string_view> program_names() {
    std::vector<std::string_view> names;
    for (const programs::Program &program : programs::all())
        names.push_back(program.name);
    return names;
}
