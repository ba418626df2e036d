// tilvar_calc: lengths stepped within the fixed 500..2200 mm, and the
// inputs, caption and designation each direction shows.
#include "program_rules.h"
#include "shared_invariants.h"

#include <array>
#include <string>

namespace monkey {
namespace {

// Widths, heights, the length grid and its ends, and the lengths where the
// largest outputs leave 16 bits.
constexpr std::array<int, 24> tilvar_walk_bounds{80,   110,  130,  180,  230,  250,  400,   500,
                                                 600,  700,  900,  1500, 1600, 2000, 2200,  2300,
                                                 2500, 6500, 6600, 7000, 7100, 9999, 30000, 100};

constexpr std::array<MessageRule, 3> tilvar_own_messages{{
    {64, "Ограничение по длине прибора", "Длина не может быть меньше 500"},
    {64, "Ограничение по длине прибора", "Длина не может быть больше 2200 мм."},
    {48, bad_input_title,
     "Значение в поле «Длина кожуха» вне допустимого диапазона.\nДопустимы целые числа от -32768 "
     "до 32767."},
}};

// ProgramRules holds only spans, so this table and the bounds need static storage to outlive the
// rules that point at them.
constexpr auto tilvar_messages =
    join_rules(tilvar_own_messages, input_error_rules, not_found_rules);

// The empty variable name selects the fixed bound: a minus step to 499 or a plus step to 2201 is a
// fault.
constexpr std::array<StepperBound, 2> tilvar_steppers{{
    {"Cmd_sec_minus", "Sekchia", false, {}, 500},
    {"Cmd_sec_plus", "Sekchia", true, {}, 2200},
}};

// Takes Napr_rasch 0 as the output direction and any other value, -1 included, as the length
// search.
void check_direction_view(const StepView &view, Failures &failures) {
    // While the edit of Combo3 is open, Napr_rasch and the controls need not agree yet, so the
    // view is judged only once the edit has ended.
    if (view.direction_typed)
        return;
    const bool output = view.int16("Napr_rasch") == 0;
    for (std::string_view control : {"Cmd_sec_plus", "Cmd_sec_minus", "Sekchia"})
        if (view.shown(control) != output)
            failures.fail("shown by direction", std::string(control));
    // The reverse of the loop above: the required output is asked for only when the length is
    // searched, so these must be hidden in the output direction.
    for (std::string_view control : {"Label2", "Text1"})
        if (view.shown(control) == output)
            failures.fail("shown by direction", std::string(control));
    // Only a press that changed Label5 is judged; one that left it alone says nothing about
    // Label8.
    if (output && view.shown("Label8") && view.changed("Label5") && view.clicked("cmdRaschet"))
        failures.fail("flow label after a press", view.text("Label8"));
    const std::string prefix = output ? "Произвести расчёт теплопроизводительности прибора "
                                      : "Произвести расчёт длины прибора ";
    // The whole caption is compared, in both directions, so a Pribor that changed without the
    // caption following it is caught. Label10 is held to Pribor in the output direction only.
    if (view.text("cmdRaschet") != prefix + view.string("Pribor"))
        failures.fail("caption", view.text("cmdRaschet") + " / Pribor " + view.string("Pribor"));
    if (output && view.text("Label10") != view.string("Pribor"))
        failures.fail("designation", view.text("Label10") + " / Pribor " + view.string("Pribor"));
}

// check_direction runs first because check_direction_view relies on Napr_rasch, and only the first
// fault of a step is kept. The false means that no inlet above the outlet is demanded. The share
// of 1 demands the full output typed into Text1: with 1000 typed, a result of 900 is a fault here
// but would pass at 0.9.
void tilvar_calc_invariants(const StepView &view, Failures &failures) {
    check_direction(view, failures);
    check_direction_view(view, failures);
    check_steppers(view, tilvar_steppers, failures);
    check_result_temperatures(view, false, failures);
    check_search_result(view, "Text1", 1, failures);
}

} // namespace

const ProgramRules tilvar_calc_rules{&tilvar_calc_invariants, tilvar_messages, tilvar_walk_bounds};

} // namespace monkey
