// monkey_walk: long random walks over the calculators' windows, for people
// to run (CI runs the short ones of monkey_tests).
//
//   monkey_walk [--program NAME|all] [--steps N] [--seed S] [--separator ,|.]
//
// Each program and separator (both unless one is named) is walked N steps
// from seed S in a child process. A fault is reduced to the shortest event
// sequence that still shows it and printed as a calc_script scenario, with
// what calc_script prints for it. Exit status 0 when every walk ran clean.
#include "forked.h"
#include "program_table.h"
#include "reduce.h"
#include "report.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    std::string program = "all";
    long steps = 1000000;
    std::uint64_t seed = 1;
    std::string separators = ",.";
};

std::optional<Options> parse(int argc, char **argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--program")
            o.program = value;
        else if (flag == "--steps")
            o.steps = std::stol(value);
        else if (flag == "--seed")
            o.seed = std::stoull(value);
        else if (flag == "--separator" && (value == "," || value == "."))
            o.separators = value;
        else
            return std::nullopt;
    }
    if (argc % 2 == 0)
        return std::nullopt;
    return o;
}

std::vector<const monkey::Program *> chosen(const std::string &name) {
    std::vector<const monkey::Program *> all;
    for (const monkey::Program &p : monkey::walked_programs())
        if (name == "all" || p.name() == name)
            all.push_back(&p);
    return all;
}

void report_fault(const monkey::Program &p, char separator, const Options &o,
                  const monkey::ForkedWalk &walked) {
    const std::string check = walked.failure->check;
    const auto events = monkey::reduce(walked.events, [&](std::span<const monkey::Event> e) {
        const auto f = monkey::replay_in_child(p, separator, e);
        return f && f->check == check;
    });
    const auto reduced = monkey::replay_in_child(p, separator, events);
    const std::string scenario =
        monkey::scenario_text(p, separator, events, reduced ? *reduced : *walked.failure,
                              monkey::walk_command(p, separator, o.seed, o.steps));
    std::cout << "FAULT in episode " << walked.episodes << " after " << walked.events.size()
              << " events of it (" << events.size() << " after reduction):\n"
              << scenario << "--- calc_script prints:\n"
              << monkey::calc_script_output(scenario) << "---\n";
}

bool walk_one(const monkey::Program &p, char separator, const Options &o) {
    const auto start = std::chrono::steady_clock::now();
    const monkey::ForkedWalk walked = monkey::walk_in_child(p, separator, o.seed, o.steps);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << p.name() << " '" << separator << "': ";
    if (walked.failure)
        std::cout << "FAULT in episode " << walked.episodes;
    else
        std::cout << walked.steps << " steps in " << walked.episodes << " episodes, clean";
    std::cout << ", " << took.count() << " s" << std::endl;
    if (walked.failure)
        report_fault(p, separator, o, walked);
    return !walked.failure;
}

} // namespace

int main(int argc, char **argv) {
    const auto options = parse(argc, argv);
    const auto walked = options ? chosen(options->program) : std::vector<const monkey::Program *>{};
    if (walked.empty()) {
        std::cerr << "usage: monkey_walk [--program NAME|all] [--steps N] [--seed S] "
                     "[--separator ,|.]\n";
        return 2;
    }
    bool clean = true;
    for (const monkey::Program *p : walked)
        for (char separator : options->separators)
            clean = walk_one(*p, separator, *options) && clean;
    return clean ? 0 : 1;
}
