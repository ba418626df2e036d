// The registry of the suite's programs: one row each, in the order of the
// build's list of programs (CALC_PROGRAMS). The programs' mains, the
// scenario driver, the picture tool, the benchmarks and the walks all find
// their programs here.
#pragma once

#include "program.h"

#include <span>
#include <string_view>

namespace programs {

// Every program.
std::span<const Program> all();

// The program of this name; nothing for a name that is none of them.
const Program *find(std::string_view name);

} // namespace programs
