/*
 * Ties program names to the functions that make their windows in one constant table, which both
 * the lookup and the list of names read, so a new row reaches both.
 */
#include "programs.h"

#include "lidorna_calc_window.h"
#include "ln_calc_v2_window.h"
#include "ln_calc_window.h"
#include "melot_calc_window.h"
#include "tilvar_calc_window.h"

#include <array>
#include <utility>

namespace {

// One row a program of the suite's list of programs.
constexpr std::array<std::pair<std::string_view, WindowFactory>, 5> programs{{
    {"lidorna_calc", &lidorna::make_lidorna_calc},
    {"ln_calc", &ln::make_ln_calc},
    {"ln_calc_v2", &ln::make_ln_calc_v2},
    {"melot_calc", &melot::make_melot_calc},
    {"tilvar_calc", &tilvar::make_tilvar_calc},
}};

} // namespace

// Names must match whole and in case. The caller tests for null before calling the result.
WindowFactory find_program(std::string_view name) {
    for (const auto &[program, factory] : programs)
        if (program == name)
            return factory;
    return nullptr;
}

// The views point at string literals, so they outlive the vector.
std::vector<std::string_view> program_names() {
    std::vector<std::string_view> names;
    for (const auto &row : programs)
        names.push_back(row.first);
    return names;
}
