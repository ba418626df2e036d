// melot_calc: lengths stepped within L_Min 800 and L_Max 5000 (3800 for the
// widths of height 85), the grille key and factors of its tables, the fans'
// caption following their tick, and the inputs each direction shows.
#include "program_rules.h"
#include "shared_invariants.h"

#include <algorithm>
#include <array>
#include <string>

namespace monkey {
namespace {

// Widths, heights, gaps, the fixed lengths, the threshold of the "Мелот"
// coefficients, and the lengths from which fan outputs leave 16 bits.
constexpr std::array<int, 30> melot_walk_bounds{
    80,  85,   100,  120,  200,  240,  260,  300,  360,  380,  10,    12,    18,    20,    630,
    800, 1000, 1400, 3000, 3100, 3101, 3800, 5000, 4900, 5100, 10785, 13020, 13180, 19784, 900};

constexpr std::array<MessageRule, 4> melot_own_messages{{
    {64, "Ограничение по длине прибора", "Длина не может быть меньше {int}мм."},
    {64, "Ограничение по длине прибора", "Длина не может быть больше {int}мм."},
    {48, bad_input_title,
     "Значение в поле «Длина кожуха» вне допустимого диапазона.\nДопустимы целые числа от -32768 "
     "до 32767."},
    {48, bad_input_title,
     "Значение в поле «Просвет между планками» вне допустимого диапазона.\nДопустимы целые "
     "числа от -32768 до 32767."},
}};

constexpr auto melot_messages = join_rules(melot_own_messages, input_error_rules, not_found_rules);

// L_Max may be 5000 or 3800, so the upper bound is read from the window at each step.
constexpr std::array<StepperBound, 2> melot_steppers{{
    {"Cmd_sec_minus", "Sekchia", false, "L_Min"},
    {"Cmd_sec_plus", "Sekchia", true, "L_Max"},
}};

constexpr std::array<std::string_view, 5> grille_keys{"Ал", "Нерж", "Дерево 10", "Дерево 15",
                                                      "Дерево 20"};
// These are compared for exact equality, which works because the literals are float like the value
// read; a double 0.98 would not equal 0.98f. Zero is in the list, so a factor of 0 passes.
constexpr std::array<float, 10> grille_factors{0.98f, 0.96f, 1.02f, 0.94f, 0.86f,
                                               1.01f, 0.97f, 0.99f, 1.0f,  0.0f};
constexpr std::array<float, 3> exponents{1.34f, 1.12f, 0.0f};

// T is deduced from both arguments and must come out the same, which is why a std::string has to
// be turned into a string_view before the call.
template <class T, std::size_t N> bool one_of(const std::array<T, N> &values, const T &value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void check_variables(const StepView &view, Failures &failures) {
    if (view.int16("L_Min") != 800)
        failures.fail("L_Min", std::to_string(view.int16("L_Min")));
    if (view.int16("L_Max") != 5000 && view.int16("L_Max") != 3800)
        failures.fail("L_Max", std::to_string(view.int16("L_Max")));
    // Wood takes the slat width as its list field holds it.
    const std::string key = view.string("Tip_resh");
    // The prefix ends in a space: "Дерево 12" passes though it is not in grille_keys, while a bare
    // "Дерево" fails.
    if (!one_of(grille_keys, std::string_view(key)) && !key.starts_with("Дерево "))
        failures.fail("Tip_resh", key);
    if (!one_of(grille_factors, view.single("myKof_resh")))
        failures.fail("myKof_resh", std::to_string(view.single("myKof_resh")));
    if (!one_of(exponents, view.single("Kof_N")))
        failures.fail("Kof_N", std::to_string(view.single("Kof_N")));
}

// The steppers show with the length box only; the output direction shows a
// length input, the search direction the required output.
void check_inputs_shown(const StepView &view, Failures &failures) {
    // The two steppers must appear and vanish together, and need the length box when shown. The
    // box without steppers is allowed.
    if (view.shown("Cmd_sec_plus") != view.shown("Cmd_sec_minus") ||
        (view.shown("Cmd_sec_plus") && !view.shown("Sekchia")))
        failures.fail("steppers without the length box", view.text("Sekchia"));
    const std::string ticked =
        view.form().at("Check1").ticked ? "Вентиляторы вкл." : "Вентиляторы выкл.";
    if (view.text("Check1") != ticked)
        failures.fail("fans caption", view.text("Check1"));
    // A direction typed over need not agree with the controls on show, so the rules below are
    // skipped; the stepper and caption rules above hold regardless.
    if (view.direction_typed)
        return;
    const std::int16_t direction = view.int16("Napr_rasch");
    // Two flags instead of one, because a half-shown pair must satisfy neither direction: with
    // Label2 shown and Text1 hidden both are false, and directions 0 and 1 each report it.
    const bool required_shown = view.shown("Label2") && view.shown("Text1");
    const bool required_hidden = !view.shown("Label2") && !view.shown("Text1");
    // Either Sekchia or Combo10 may serve as the length input, so one of them is enough. Label10
    // has to repeat Pribor exactly.
    if (direction == 0 &&
        (!required_hidden || !(view.shown("Sekchia") || view.shown("Combo10")) ||
         view.text("Label10") != view.string("Pribor") ||
         view.text("cmdRaschet") != "Произвести расчёт теплопроизводительности прибора"))
        failures.fail("output direction", view.text("Label10") + " / " + view.text("cmdRaschet"));
    // The caption's trailing space is part of the comparison. A direction of -1 reaches neither
    // branch and is left to check_direction.
    if (direction == 1 &&
        (!required_shown || view.text("cmdRaschet") != "Произвести расчёт длины прибора "))
        failures.fail("search direction", view.text("cmdRaschet"));
}

// The shared checks are called one by one because check_radiator_window expects Pribor at the end
// of the button caption, which this window's captions do not carry.
void melot_calc_invariants(const StepView &view, Failures &failures) {
    check_direction(view, failures);
    check_variables(view, failures);
    check_inputs_shown(view, failures);
    check_steppers(view, melot_steppers, failures);
    // With false, neither an inlet above the outlet nor a head above 0 is demanded; a head that is
    // negative or not finite still fails.
    check_result_temperatures(view, false, failures);
    // Share 1 asks for the full output: for 1000 in Text1 the result must be above 999, given the
    // one-watt allowance.
    check_search_result(view, "Text1", 1, failures);
}

} // namespace

const ProgramRules melot_calc_rules{&melot_calc_invariants, melot_messages, melot_walk_bounds};

} // namespace monkey
