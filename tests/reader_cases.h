// What a screen reader is told of the programs' windows, the same in every
// desktop view: what a stepper's press does to its box, in the words of
// the box's label; a frame's caption, which names its group; the result
// line the calculate button writes in a window as it opens, on a ","
// desktop.
#pragma once

#include <array>
#include <string_view>

namespace reader_cases {

// What a reader says of a control of a program's window.
struct Spoken {
    std::string_view program;
    const char *control;
    const char *text;
};

inline constexpr std::array<Spoken, 16> steppers{{
    {"ln_calc", "Cmd_tip_plus", "Увеличить количество колонок"},
    {"ln_calc", "Cmd_tip_minus", "Уменьшить количество колонок"},
    {"ln_calc", "Cmd_sec_plus", "Увеличить количество секций"},
    {"ln_calc", "Cmd_sec_minus", "Уменьшить количество секций"},
    {"ln_calc_v2", "Cmd_tip_plus", "Увеличить количество колонок"},
    {"ln_calc_v2", "Cmd_tip_minus", "Уменьшить количество колонок"},
    {"ln_calc_v2", "Cmd_sec_plus", "Увеличить количество секций"},
    {"ln_calc_v2", "Cmd_sec_minus", "Уменьшить количество секций"},
    {"lidorna_calc", "Cmd_tip_plus", "Увеличить количество рядов"},
    {"lidorna_calc", "Cmd_tip_minus", "Уменьшить количество рядов"},
    {"lidorna_calc", "Cmd_sec_plus", "Увеличить количество секций"},
    {"lidorna_calc", "Cmd_sec_minus", "Уменьшить количество секций"},
    {"melot_calc", "Cmd_sec_plus", "Увеличить длину"},
    {"melot_calc", "Cmd_sec_minus", "Уменьшить длину"},
    {"tilvar_calc", "Cmd_sec_plus", "Увеличить длину"},
    {"tilvar_calc", "Cmd_sec_minus", "Уменьшить длину"},
}};

inline constexpr std::array<Spoken, 4> frames{{
    {"ln_calc", "Frame1(0)", "Параметры радиатора"},
    {"ln_calc", "Frame1(1)", "Параметры теплового расчёта"},
    {"melot_calc", "Frame1(0)", "Параметры прибора"},
    {"melot_calc", "Frame1(2)", "Параметры решётки"},
}};

struct ResultCase {
    std::string_view program;
    const char *line;
};

// As the page tests have them, on a Russian desktop.
inline constexpr std::array<ResultCase, 3> result_lines{{
    {"ln_calc", "Теплоотдача прибора ЛН 1-300-8=164 вт."},
    {"lidorna_calc", "Теплоотдача прибора Лидорна 1-155-3=98 вт."},
    {"tilvar_calc", "Теплоотдача прибора Тильвар 110х250х500 1то=231 вт."},
}};

} // namespace reader_cases
