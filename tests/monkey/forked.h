// Walks and replays in a child process, so that a fault that ends the
// process (a sanitizer report, a crash, a hang) is caught with the events
// that led to it, like any other fault.
#pragma once

#include "event.h"
#include "program_table.h"
#include "step_view.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace monkey {

// The longest an episode (or a replay) may run before the walk counts it
// as hanging.
inline constexpr unsigned hang_seconds = 20;

struct ForkedWalk {
    long steps = 0;
    long episodes = 0;
    std::optional<Failure> failure;
    std::vector<Event> events; // the failing episode's, the faulty one last
};

ForkedWalk walk_in_child(const Program &program, char separator, std::uint64_t seed, long steps);

// The fault of a replay in a child, its standard error silenced.
std::optional<Failure> replay_in_child(const Program &program, char separator,
                                       std::span<const Event> events);

// What calc_script prints for the scenario, and how it ended.
std::string calc_script_output(const std::string &scenario);

} // namespace monkey
