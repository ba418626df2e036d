/*
 * Joins the registry rows with the rules kept under their names. The joined list is built once, on
 * the first call of walked_programs, so the returned span stays valid until the program ends.
 */
#include "program_table.h"

#include "program_rules.h"

#include <array>
#include <vector>

namespace monkey {
namespace {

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
    static const std::vector<Program> walked = with_rules();
    return walked;
}

} // namespace monkey
