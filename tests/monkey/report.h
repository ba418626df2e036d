// A fault of a walk as people read it: where it came from, what failed, and
// the reduced events as a calc_script scenario for tests/scenarios/.
#pragma once

#include "event.h"
#include "program_table.h"
#include "step_view.h"

#include <cstdint>
#include <span>
#include <string>

namespace monkey {

// The command that repeats a walk.
std::string walk_command(const Program &program, char separator, std::uint64_t seed, long steps);

// "# ORIGIN", "# fault: CHECK: DETAIL", then "open PROGRAM SEP" and one line
// per event.
std::string scenario_text(const Program &program, char separator, std::span<const Event> events,
                          const Failure &failure, const std::string &origin);

// Line feeds written as the two characters \n.
std::string one_line(const std::string &text);

} // namespace monkey
