#include "program_table.h"

#include "program_rules.h"

#include <array>

namespace monkey {
namespace {

constexpr std::array<Program, 5> table{{
    {"ln_calc", &ln_calc_rules},
    {"ln_calc_v2", &ln_calc_v2_rules},
    {"lidorna_calc", &lidorna_calc_rules},
    {"melot_calc", &melot_calc_rules},
    {"tilvar_calc", &tilvar_calc_rules},
}};

} // namespace

std::span<const Program> programs() {
    return table;
}

const Program *find_program(std::string_view name) {
    for (const Program &p : table)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace monkey
