// What each program of the suite does, in the one line its menu entry's
// comment says it; --help prints it. A name that is none of these (the
// program started under another name) gets the suite's line.
#pragma once

#include "command_line.h"

#include <array>
#include <string_view>

namespace gui {

struct ProgramDescription {
    std::string_view name;
    std::string_view description;
};

inline constexpr std::array<ProgramDescription, 5> program_descriptions{{
    {"ln_calc", "Теплоотдача и расход теплоносителя радиатора ЛН или ЛНД, или число секций "
                "для требуемой теплоотдачи"},
    {"ln_calc_v2", "Теплоотдача радиатора ЛН или ЛНД при заданных температурах"},
    {"lidorna_calc", "Теплоотдача и расход теплоносителя радиатора Лидорна, или число секций "
                     "для требуемой теплоотдачи"},
    {"melot_calc", "Теплоотдача конвектора Мелот под рулонной решёткой, или длина для требуемой "
                   "теплоотдачи"},
    {"tilvar_calc", "Теплоотдача конвектора Тильвар, или длина для требуемой теплоотдачи"},
}};

inline constexpr std::string_view suite_description = "Расчёт теплоотдачи отопительных приборов";

// The program started as path (its argv[0]): its file name, the suite's
// version and its line.
ProgramInfo program_info(std::string_view path);

} // namespace gui
