// lidorna_calc: sections from 3 up to the bound of the model, rows and
// size; rows 1..2; in the output direction the count stays within them.
#include "program_rules.h"
#include "shared_invariants.h"

#include <algorithm>
#include <array>
#include <string>

namespace monkey {
namespace {

// The counts, lengths and sizes the rules compare with, and the inputs at
// which the program's 16-bit arithmetic overflows: a walk types numbers next
// to each of them.
constexpr std::array<int, 32> lidorna_walk_bounds{
    1,  2,  3,  5,  6,  7,   8,   9,   10,  12,  14,  16,   17,   19,   20,   21,
    30, 32, 45, 49, 56, 155, 300, 499, 500, 600, 750, 1000, 1250, 1750, 1999, 2000};

// A program message with new wording, title or code needs an entry here or in the shared rules
// joined below, as only allowed messages pass the window check.
constexpr std::array<MessageRule, 9> lidorna_own_messages{{
    {64, "Ограничение по секциям прибора", "Секций не может быть меньше {int}"},
    {64, "Ограничение по секциям прибора", "Секций не может быть больше {int}"},
    {64, "Ограничение по типу прибора", "Тип прибора не может быть меньше {int}"},
    {64, "Ограничение по типу прибора", "Тип прибора не может быть больше {int}"},
    {64, "Ограничение количества секций прибора",
     "Конструкция прибора не допускает количество секций больше {int}"},
    {0, "", "Конструкция прибора не допускает количество колонок по глубине больше 5"},
    {48, bad_input_title,
     "Значение в поле «Количество рядов по глубине» вне допустимого "
     "диапазона.\nДопустимы целые числа от -32768 до 32767."},
    {48, bad_input_title,
     "Значение в поле «Монтажный размер» вне допустимого диапазона.\nДопустимы целые числа от "
     "-32768 до 32767."},
    {48, bad_input_title,
     "Значение в поле «Количество секций» вне допустимого диапазона.\nДопустимы целые числа от "
     "-32768 до 32767."},
}};

// The program's own messages come first, then the shared ones for input errors and for entries not
// found.
constexpr auto lidorna_messages =
    join_rules(lidorna_own_messages, input_error_rules, not_found_rules);

// Every highest section count of the table (32 at the start).
constexpr std::array<std::int16_t, 23> highest_counts{32, 29, 19, 26, 14, 16, 10, 8,  7,  12, 6, 11,
                                                      5,  56, 50, 30, 25, 23, 45, 42, 22, 17, 24};

// Ties each button to its box and to the window variable holding its limit. The flag is true in
// the plus rows, which name a maximum, and false in the minus rows, which name a minimum.
constexpr std::array<StepperBound, 4> lidorna_steppers{{
    {"Cmd_sec_minus", "Sekchia", false, "UpDown_sec_Min"},
    {"Cmd_sec_plus", "Sekchia", true, "UpDown_sec_Max"},
    {"Cmd_tip_minus", "Tip", false, "UpDown_Tip_Min"},
    {"Cmd_tip_plus", "Tip", true, "UpDown_Tip_Max"},
}};

// The highest section count changes with the choice in the window, so it is tested for membership
// in the table and not for a range: 30 and 32 pass, 31 fails. The lowest count and both row bounds
// have to keep one value after every event.
void check_bounds(const StepView &view, Failures &failures) {
    const std::int16_t lowest = view.int16("UpDown_sec_Min");
    const std::int16_t highest = view.int16("UpDown_sec_Max");
    if (lowest != 3 ||
        std::find(highest_counts.begin(), highest_counts.end(), highest) == highest_counts.end())
        failures.fail("section bounds", std::to_string(lowest) + ".." + std::to_string(highest));
    if (view.int16("UpDown_Tip_Min") != 1 || view.int16("UpDown_Tip_Max") != 2)
        failures.fail("row bounds", std::to_string(view.int16("UpDown_Tip_Min")) + ".." +
                                        std::to_string(view.int16("UpDown_Tip_Max")));
}

void lidorna_calc_invariants(const StepView &view, Failures &failures) {
    check_radiator_window(view, failures);
    check_bounds(view, failures);
    check_steppers(view, lidorna_steppers, failures);
    // Every change of the count in the output direction raises it to 3,
    // once the person has finished typing it.
    if (view.int16("Napr_rasch") == 0 && !(view.number("Sekchia") >= 3) &&
        !view.form().editing(*view.form().name_of("Sekchia")))
        failures.fail("sections below 3", view.text("Sekchia"));
}

} // namespace

const ProgramRules lidorna_calc_rules{&lidorna_calc_invariants, lidorna_messages,
                                      lidorna_walk_bounds};

} // namespace monkey
