/*
 * Pairs each row of the program registry with the rules kept here under the same name. A row
 * without rules is left out of the walks, and a kept name that the registry lacks is simply not
 * walked.
 */
#include "program_table.h"

#include "program_rules.h"

#include <array>
#include <vector>

namespace monkey {
namespace {

struct KeptRules {
    std::string_view program;
    const ProgramRules *rules;
};

constexpr std::array<KeptRules, 5> kept_rules{{
    {"ln_calc", &ln_calc_rules},
    {"ln_calc_v2", &ln_calc_v2_rules},
    {"lidorna_calc", &lidorna_calc_rules},
    {"melot_calc", &melot_calc_rules},
    {"tilvar_calc", &tilvar_calc_rules},
}};

// Stores the address of each row, so the rows of programs::all() must outlive the list.
std::vector<Program> with_rules() {
    std::vector<Program> walked;
    for (const programs::Program &row : programs::all())
        if (const ProgramRules *rules = rules_of(row.name))
            walked.push_back({&row, rules});
    return walked;
}

} // namespace

const ProgramRules *rules_of(std::string_view name) {
    for (const KeptRules &kept : kept_rules)
        if (kept.program == name)
            return kept.rules;
    return nullptr;
}

std::span<const Program> walked_programs() {
    // Built on the first call and kept until exit, so spans and Program pointers taken from it
    // stay valid.
    static const std::vector<Program> walked = with_rules();
    return walked;
}

} // namespace monkey
