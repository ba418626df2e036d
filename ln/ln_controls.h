// The control tables of the two ЛН/ЛНД windows (twips; fonts "MS Sans
// Serif" with the Cyrillic character set).
#pragma once

#include "control_spec.h"
#include "step_box.h"
#include "temperature_head.h"

#include <array>

namespace ln {

using calc::Align;
using calc::ControlKind;
using calc::ControlSpec;

inline constexpr calc::TemperatureBlockPlace ln_temperature_place{
    {5640, 960, 4935, 1695}, 3840, 480, 3435, 360, 3480, 240, 480, 3720};

inline constexpr std::array<ControlSpec, 21> ln_calc_own_controls{{
    {"Form1",
     ControlKind::Window,
     "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"  г.Ставель",
     {1110, 1470, 10905, 4395}},
    {"Label1",
     ControlKind::Label,
     "Радиатор типа ЛН или ЛНД ",
     {960, 120, 3135, 255},
     {},
     calc::bold_underlined_9},
    {"Label2",
     ControlKind::Label,
     "(движение теплоносителя \"сверху-вниз\")",
     {4080, 120, 4095, 255},
     {},
     calc::bold_italic_8},
    {"Label4", ControlKind::Label, "Тип прибора", {1920, 525, 1575, 255}, {}, calc::bold_9},
    {"Combo2", ControlKind::ComboBox, "", {3600, 480, 1215, 360}, {}, calc::regular_9},
    {"Label6", ControlKind::Label, "Расчёт", {5640, 525, 855, 255}, {}, calc::bold_9},
    {"Combo3", ControlKind::ComboBox, "", {6600, 480, 3975, 360}, {}, calc::regular_9},
    {"Frame1(0)",
     ControlKind::Frame,
     "Параметры радиатора",
     {240, 960, 4935, 1695},
     {},
     calc::bold_8},
    {"Label3(0)",
     ControlKind::Label,
     "1. Количество колонок по глубине (1...4)",
     {120, 480, 3375, 255},
     "Frame1(0)"},
    {"Tip", ControlKind::TextBox, "", {3360, 480, 855, 285}, "Frame1(0)"},
    {"Cmd_tip_plus", ControlKind::Button, "+", {4420, 400, 255, 195}, "Frame1(0)"},
    {"Cmd_tip_minus", ControlKind::Button, "-", {4420, 620, 255, 195}, "Frame1(0)"},
    {"Label3(1)",
     ControlKind::Label,
     "2. Монтажный размер, мм",
     {120, 820, 3375, 255},
     "Frame1(0)"},
    {"Combo1", ControlKind::ComboBox, "", {3360, 840, 1335, 315}, "Frame1(0)"},
    {"Label7", ControlKind::Label, "", {120, 1200, 3135, 255}, "Frame1(0)"},
    {"Sekchia", ControlKind::TextBox, "", {3360, 1200, 855, 285}, "Frame1(0)"},
    {"Cmd_sec_plus", ControlKind::Button, "+", {4420, 1170, 255, 195}, "Frame1(0)"},
    {"Cmd_sec_minus", ControlKind::Button, "-", {4420, 1360, 255, 195}, "Frame1(0)"},
    {"cmdRaschet",
     ControlKind::Button,
     "Произвести расчёт теплопроизводительности прибора",
     {240, 2760, 10335, 375},
     {},
     calc::bold_8},
    {"Label5",
     ControlKind::Label,
     "Теплоотдача прибора",
     {2520, 3480, 8055, 255},
     {},
     calc::bold_12,
     Align::Right},
    {"Label8",
     ControlKind::Label,
     "Расход теплоносителя",
     {2520, 3960, 8055, 375},
     {},
     calc::bold_12,
     Align::Right},
}};

inline constexpr auto ln_calc_controls =
    calc::join(ln_calc_own_controls, calc::temperature_block(ln_temperature_place));

inline constexpr std::array<ControlSpec, 18> ln_calc_v2_own_controls{{
    {"Form1",
     ControlKind::Window,
     "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"",
     {-1, -1, 10905, 4395}},
    {"Label1",
     ControlKind::Label,
     "Радиатор типа ЛН или ЛНД ",
     {960, 120, 3135, 255},
     {},
     calc::bold_underlined_9},
    {"Label2",
     ControlKind::Label,
     "(движение теплоносителя \"сверху-вниз\")",
     {4080, 120, 4095, 255},
     {},
     calc::bold_italic_8},
    {"Label4", ControlKind::Label, "Тип прибора", {1920, 525, 1575, 255}, {}, calc::bold_9},
    {"Combo2", ControlKind::ComboBox, "", {3600, 480, 1215, 360}, {}, calc::regular_9},
    {"Frame1(0)",
     ControlKind::Frame,
     "Параметры радиатора",
     {240, 960, 4935, 1695},
     {},
     calc::bold_8},
    {"Label3(0)",
     ControlKind::Label,
     "1. Количество колонок по глубине (1...5)",
     {120, 480, 3375, 255},
     "Frame1(0)"},
    {"Tip", ControlKind::TextBox, "", {3360, 480, 855, 285}, "Frame1(0)"},
    {"Cmd_tip_plus", ControlKind::Button, "+", {4420, 400, 255, 195}, "Frame1(0)"},
    {"Cmd_tip_minus", ControlKind::Button, "--", {4420, 620, 255, 195}, "Frame1(0)"},
    {"Label3(1)",
     ControlKind::Label,
     "2. Монтажный размер, мм",
     {120, 820, 3375, 255},
     "Frame1(0)"},
    {"Combo1", ControlKind::ComboBox, "", {3360, 840, 1335, 315}, "Frame1(0)"},
    {"Label3(2)",
     ControlKind::Label,
     "3. Количество секций по длине",
     {120, 1200, 3375, 255},
     "Frame1(0)"},
    {"Sekchia", ControlKind::TextBox, "", {3360, 1200, 855, 285}, "Frame1(0)"},
    {"Cmd_sec_plus", ControlKind::Button, "+", {4420, 1170, 255, 195}, "Frame1(0)"},
    {"Cmd_sec_minus", ControlKind::Button, "--", {4420, 1360, 255, 195}, "Frame1(0)"},
    {"cmdRaschet",
     ControlKind::Button,
     "Произвести расчёт теплопроизводительности прибора",
     {240, 2760, 10335, 375},
     {},
     calc::bold_8},
    {"Label5",
     ControlKind::Label,
     "Теплоотдача прибора",
     {2520, 3480, 8055, 375},
     {},
     calc::bold_12,
     Align::Right},
}};

inline constexpr auto ln_calc_v2_controls =
    calc::join(ln_calc_v2_own_controls, calc::temperature_block(ln_temperature_place));

// The four steppers of both editions.
inline constexpr std::array<calc::StepperSpec, 4> ln_steppers{{
    {"Cmd_sec_minus", "Sekchia", calc::StepDirection::down, 1, "UpDown_sec_Min", 0,
     "Секций не может быть меньше ", true, "", "Ограничение по секциям прибора ЛН"},
    {"Cmd_sec_plus", "Sekchia", calc::StepDirection::up, 1, "UpDown_sec_Max", 0,
     "Секций не может быть больше ", true, "", "Ограничение по секциям прибора ЛН"},
    {"Cmd_tip_minus", "Tip", calc::StepDirection::down, 1, "UpDown_Tip_Min", 0,
     "Тип прибора не может быть меньше ", true, "", "Ограничение по типу прибора ЛН"},
    {"Cmd_tip_plus", "Tip", calc::StepDirection::up, 1, "UpDown_Tip_Max", 0,
     "Тип прибора не может быть больше ", true, "", "Ограничение по типу прибора ЛН"},
}};

} // namespace ln
