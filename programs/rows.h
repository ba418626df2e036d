// The rows of the registry, one per program of the build's list and in its
// order. Constant and seen by the compiler, so that a program's main takes
// its own row when it compiles and links no other program's window.
#pragma once

#include "lidorna_calc_window.h"
#include "ln_calc_v2_window.h"
#include "ln_calc_window.h"
#include "melot_calc_window.h"
#include "program.h"
#include "tilvar_calc_window.h"

#include <array>
#include <string_view>

namespace programs {

inline constexpr std::array<Program, 5> rows{{
    {
        .name = "ln_calc",
        .caption = "Радиаторы ЛН и ЛНД",
        .summary = "Теплоотдача и расход теплоносителя радиатора ЛН или ЛНД, или число секций "
                   "для требуемой теплоотдачи",
        .make_window = &ln::make_ln_calc,
        .icon = "ln_calc",
        .desktop_entry = "ln_calc.desktop",
    },
    {
        .name = "ln_calc_v2",
        .caption = "Радиаторы ЛН и ЛНД, редакция 2",
        .summary = "Теплоотдача радиатора ЛН или ЛНД при заданных температурах",
        .make_window = &ln::make_ln_calc_v2,
        .icon = "ln_calc_v2",
        .desktop_entry = "ln_calc_v2.desktop",
    },
    {
        .name = "lidorna_calc",
        .caption = "Радиаторы Лидорна",
        .summary = "Теплоотдача и расход теплоносителя радиатора Лидорна, или число секций для "
                   "требуемой теплоотдачи",
        .make_window = &lidorna::make_lidorna_calc,
        .icon = "lidorna_calc",
        .desktop_entry = "lidorna_calc.desktop",
    },
    {
        .name = "melot_calc",
        .caption = "Конвекторы Мелот",
        .summary = "Теплоотдача конвектора Мелот под рулонной решёткой, или длина для требуемой "
                   "теплоотдачи",
        .make_window = &melot::make_melot_calc,
        .icon = "melot_calc",
        .desktop_entry = "melot_calc.desktop",
    },
    {
        .name = "tilvar_calc",
        .caption = "Конвекторы Тильвар",
        .summary = "Теплоотдача конвектора Тильвар, или длина для требуемой теплоотдачи",
        .make_window = &tilvar::make_tilvar_calc,
        .icon = "tilvar_calc",
        .desktop_entry = "tilvar_calc.desktop",
    },
}};

// The row of the program of this name; a name the registry lacks does not
// compile.
consteval const Program &named(std::string_view name) {
    for (const Program &program : rows)
        if (program.name == name)
            return program;
    throw "no program of this name in the registry";
}

} // namespace programs
