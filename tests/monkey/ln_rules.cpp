// ln_calc and ln_calc_v2: section bounds 8..50, 8..35 (500 mm, 4 columns)
// or 4..16 (750 mm and up); columns from 1 up to 4 (edition 2: 5), capped
// at 3 for good once a large size is picked.
#include "program_rules.h"
#include "shared_invariants.h"

#include <array>
#include <string>

namespace monkey {
namespace {

// Both ЛН/ЛНД editions: sizes and counts of the rules, and the counts at
// which 16-bit products of the catalogue overflow (100 x 330 W, 1214 x 27 W).
constexpr std::array<int, 26> ln_walk_bounds{1,    2,    3,    4,    5,   8,   16,  35,  50,
                                             100,  1213, 1214, 300,  500, 600, 750, 900, 1000,
                                             1200, 1500, 1750, 2000, 20,  21,  30,  40};

constexpr std::array<MessageRule, 9> ln_own_messages{{
    {64, "Ограничение по секциям прибора ЛН", "Секций не может быть меньше {int}"},
    {64, "Ограничение по секциям прибора ЛН", "Секций не может быть больше {int}"},
    {64, "Ограничение по типу прибора ЛН", "Тип прибора не может быть меньше {int}"},
    {64, "Ограничение по типу прибора ЛН", "Тип прибора не может быть больше {int}"},
    {64, "Ограничение количества секций прибора",
     "Конструкция прибора не допускает количество секций больше {int}"},
    {0, "", "Конструкция прибора не допускает количество колонок по глубине больше 5"},
    {48, bad_input_title,
     "Значение в поле «Количество колонок по глубине» вне допустимого "
     "диапазона.\nДопустимы целые числа от -32768 до 32767."},
    {48, bad_input_title,
     "Значение в поле «Монтажный размер» вне допустимого диапазона.\nДопустимы целые числа от "
     "-32768 до 32767."},
    {48, bad_input_title,
     "Значение в поле «Количество секций» вне допустимого диапазона.\nДопустимы целые числа от "
     "-32768 до 32767."},
}};

constexpr auto ln_calc_messages = join_rules(ln_own_messages, input_error_rules, not_found_rules);
// Edition 2 has no search, but a given device the catalogue has no output
// for (5 columns) gives the not-found notice.
constexpr auto ln_calc_v2_messages =
    join_rules(ln_own_messages, input_error_rules, not_found_rules);

// Each pair counts as a whole: 8..16 is refused although both numbers occur here.
constexpr std::array<SectionBounds, 3> ln_section_bounds{{{8, 50}, {8, 35}, {4, 16}}};

// The bounds are named, not copied, so each step is measured against the limits the window holds
// at that moment.
constexpr std::array<StepperBound, 4> ln_steppers{{
    {"Cmd_sec_minus", "Sekchia", false, "UpDown_sec_Min"},
    {"Cmd_sec_plus", "Sekchia", true, "UpDown_sec_Max"},
    {"Cmd_tip_minus", "Tip", false, "UpDown_Tip_Min"},
    {"Cmd_tip_plus", "Tip", true, "UpDown_Tip_Max"},
}};

void check_column_bounds(const StepView &view, std::int16_t highest, Failures &failures) {
    const std::int16_t lo = view.int16("UpDown_Tip_Min");
    const std::int16_t hi = view.int16("UpDown_Tip_Max");
    // One step tells nothing about earlier picks, so 3 is accepted at any time beside the
    // edition's own limit. With highest 5, the ranges 1..5 and 1..3 pass and 1..4 fails.
    if (lo != 1 || (hi != highest && hi != 3))
        failures.fail("column bounds", std::to_string(lo) + ".." + std::to_string(hi));
}

// The steppers are measured against the same UpDown variables that the two bound checks test.
// Without those checks a wrong limit would go unnoticed, since the box would still agree with it.
void ln_invariants(const StepView &view, std::int16_t highest_columns, Failures &failures) {
    check_radiator_window(view, failures);
    check_section_bounds(view, ln_section_bounds, failures);
    check_column_bounds(view, highest_columns, failures);
    check_steppers(view, ln_steppers, failures);
}

// ProgramRules takes a function of view and failures alone, so this wrapper and the next one fix
// the column limit of their edition.
void ln_calc_invariants(const StepView &view, Failures &failures) {
    ln_invariants(view, 4, failures);
}

void ln_calc_v2_invariants(const StepView &view, Failures &failures) {
    ln_invariants(view, 5, failures);
}

} // namespace

const ProgramRules ln_calc_rules{&ln_calc_invariants, ln_calc_messages, ln_walk_bounds};
const ProgramRules ln_calc_v2_rules{&ln_calc_v2_invariants, ln_calc_v2_messages, ln_walk_bounds};

} // namespace monkey
