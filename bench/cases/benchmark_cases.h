// What the benchmarks time of each program's window besides its activation
// and a press in the output direction, kept by the program's name: the
// steps to the search direction with a required output, and to the start
// of the selection chain (the search direction where the program has one,
// where a pick also computes the largest-output hint) with the list the
// chain picks in.
#pragma once

#include "form_step.h"
#include "lidorna_names.h"
#include "ln_names.h"
#include "melot_names.h"
#include "tilvar_names.h"

#include <array>
#include <span>
#include <string_view>

namespace bench {

struct BenchmarkCases {
    // Turns the window to the search direction and types a required output;
    // empty for a program without one, which has no press in that direction
    // to time.
    std::span<const FormStep> to_search;
    // The selection chain: after these steps, picks of the list alternating
    // between its two entries, each with all the handlers it runs nested.
    std::span<const FormStep> chain_setup;
    calc::ControlName chain_list;
    std::array<std::string_view, 2> chain_entries;
};

namespace benchmark_steps {

using enum FormStep::Action;

inline constexpr std::string_view search_direction = "по заданной теплоотдаче";

// The search direction picked from the direction list.
constexpr FormStep in_search(calc::ControlName direction_list) {
    return {pick, direction_list, search_direction};
}

// The search direction, and 1000 W typed as the required output.
constexpr std::array<FormStep, 2> to_search(calc::ControlName direction_list,
                                            calc::ControlName required_output) {
    return {{in_search(direction_list), {type, required_output, "1000"}}};
}

inline constexpr auto ln_calc_to_search =
    to_search(calc::radiator_ctl::Combo3, calc::radiator_ctl::Sekchia);
inline constexpr std::array ln_calc_chain_setup{in_search(calc::radiator_ctl::Combo3)};

inline constexpr auto lidorna_calc_to_search =
    to_search(calc::radiator_ctl::Combo3, calc::radiator_ctl::Sekchia);
inline constexpr std::array lidorna_calc_chain_setup{in_search(calc::radiator_ctl::Combo3)};

inline constexpr auto melot_calc_to_search =
    to_search(calc::convector_ctl::Combo3, calc::convector_ctl::Text1);
inline constexpr std::array melot_calc_chain_setup{in_search(calc::convector_ctl::Combo3)};

inline constexpr auto tilvar_calc_to_search =
    to_search(calc::convector_ctl::Combo3, calc::convector_ctl::Text1);
// The widths of "Тильвар плюс" differ in height and exchangers.
inline constexpr std::array tilvar_calc_chain_setup{
    FormStep{pick, calc::convector_ctl::Combo2, "Тильвар плюс"},
    in_search(calc::convector_ctl::Combo3)};

} // namespace benchmark_steps

struct ProgramCases {
    std::string_view program;
    BenchmarkCases cases;
};

inline constexpr std::array<ProgramCases, 5> program_cases{{
    {"ln_calc",
     {.to_search = benchmark_steps::ln_calc_to_search,
      .chain_setup = benchmark_steps::ln_calc_chain_setup,
      .chain_list = calc::radiator_ctl::Combo1,
      .chain_entries = {"500", "2000"}}},
    {"ln_calc_v2",
     {.to_search = {},
      .chain_setup = {},
      .chain_list = calc::radiator_ctl::Combo1,
      .chain_entries = {"500", "2000"}}},
    {"lidorna_calc",
     {.to_search = benchmark_steps::lidorna_calc_to_search,
      .chain_setup = benchmark_steps::lidorna_calc_chain_setup,
      .chain_list = calc::radiator_ctl::Combo1,
      .chain_entries = {"155", "2000"}}},
    // Widths of different heights and exchangers: each pick refills and
    // picks the dependent lists.
    {"melot_calc",
     {.to_search = benchmark_steps::melot_calc_to_search,
      .chain_setup = benchmark_steps::melot_calc_chain_setup,
      .chain_list = calc::convector_ctl::Combo4,
      .chain_entries = {"200", "380"}}},
    // As for melot_calc.
    {"tilvar_calc",
     {.to_search = benchmark_steps::tilvar_calc_to_search,
      .chain_setup = benchmark_steps::tilvar_calc_chain_setup,
      .chain_list = calc::convector_ctl::Combo4,
      .chain_entries = {"130", "230"}}},
}};

// The cases of the program of this name; nothing for a program without.
constexpr const BenchmarkCases *cases_of(std::string_view program) {
    for (const ProgramCases &kept : program_cases)
        if (kept.program == program)
            return &kept.cases;
    return nullptr;
}

// The cases of the program of this name, for a benchmark that cannot go on
// without them: for a program without, says so and ends the benchmark.
const BenchmarkCases &required_cases(std::string_view program);

} // namespace bench
