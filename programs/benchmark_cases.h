// The steps the benchmarks take on each program's window: to the search
// direction with a required output, and to the start of the selection
// chain (the search direction where the program has one, where a pick also
// computes the largest-output hint).
#pragma once

#include "form_step.h"
#include "lidorna_names.h"
#include "ln_names.h"
#include "melot_names.h"
#include "tilvar_names.h"

#include <array>
#include <string_view>

namespace programs::benchmark_steps {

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

} // namespace programs::benchmark_steps
