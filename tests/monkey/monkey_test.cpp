// The short walks CI runs: every program of the table on a "," and a "."
// system, a fixed seed each. A fault is reported with the reduced scenario
// and the command that repeats the walk.
#include "program_table.h"
#include "reduce.h"
#include "report.h"
#include "walk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr long steps = 20000;

struct Walked {
    std::string name;
    const monkey::Program *program;
    char separator;
    std::uint64_t seed;
};

void PrintTo(const Walked &w, std::ostream *os) {
    *os << w.name;
}

std::vector<Walked> walks() {
    std::vector<Walked> all;
    std::uint64_t seed = 20261222;
    for (const monkey::Program &p : monkey::walked_programs()) {
        all.push_back({std::string(p.name()) + "_comma", &p, ',', seed++});
        all.push_back({std::string(p.name()) + "_point", &p, '.', seed++});
    }
    return all;
}

class ShortWalk : public testing::TestWithParam<Walked> {};

TEST_P(ShortWalk, FindsNoFault) {
    const Walked &w = GetParam();
    const std::string command = monkey::walk_command(*w.program, w.separator, w.seed, steps);
    // Printed first: a walk that ends the process leaves at least this.
    std::cout << command << std::endl;
    const monkey::WalkReport report = monkey::walk(*w.program, w.separator, w.seed, steps);
    std::cout << report.steps << " steps in " << report.episodes << " episodes, " << report.messages
              << " messages, " << report.results << " results\n";
    if (!report.failure) {
        // A walk that never reaches a message or a result proves nothing.
        EXPECT_GT(report.messages, 0);
        EXPECT_GT(report.results, 0);
        return;
    }
    const std::string check = report.failure->check;
    const auto events = monkey::reduce(report.events, [&](std::span<const monkey::Event> e) {
        const auto f = monkey::replay(*w.program, w.separator, e);
        return f && f->check == check;
    });
    const auto reduced = monkey::replay(*w.program, w.separator, events);
    FAIL() << "after " << report.steps << " steps:\n"
           << monkey::scenario_text(*w.program, w.separator, events,
                                    reduced ? *reduced : *report.failure, command);
}

// A program of the registry without rules would go unwalked and unchecked.
TEST(ProgramTable, RulesForEveryProgramOfTheRegistry) {
    for (const programs::Program &program : programs::all())
        EXPECT_NE(monkey::rules_of(program.name), nullptr) << program.name;
}

INSTANTIATE_TEST_SUITE_P(Programs, ShortWalk, testing::ValuesIn(walks()),
                         [](const testing::TestParamInfo<Walked> &info) {
                             return info.param.name;
                         });

} // namespace
