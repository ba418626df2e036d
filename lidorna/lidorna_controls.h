// The control table and the steppers of the lidorna_calc window (twips;
// fonts "MS Sans Serif" with the Cyrillic character set).
#pragma once

#include "control_table.h"
#include "frame_controls.h"
#include "sectional_radiator_controls.h"

#include <algorithm>
#include <array>

namespace lidorna {

using calc::Align;
using calc::ControlKind;
using calc::ControlRow;

inline constexpr std::array<ControlRow, 8> lidorna_own_controls{{
    {"Form1",
     ControlKind::Window,
     "Расчёт теплопроизводительности приборов типа ЛИДОРНА завода ВНПМ \"Тенгал\"  г.Ставель",
     {1110, 1470, 10905, 4395}},
    {"Label1",
     ControlKind::Label,
     "Радиатор типа Лидорны",
     {960, 120, 3135, 255},
     {},
     calc::bold_underlined_9},
    {"Label3(0)",
     ControlKind::Label,
     "1. Количество рядов по глубине (1 или 2)",
     {120, 480, 3375, 255},
     "Frame1(0)"},
    {"Tip", ControlKind::TextBox, "Text2", {3360, 480, 855, 285}, "Frame1(0)"},
    {"Label9", ControlKind::Label, "Label9", {120, 840, 3135, 375}, "Frame1(0)"},
    {"Combo1", ControlKind::ComboBox, "Combo1", {3360, 840, 1335, 315}, "Frame1(0)"},
    {"Label7", ControlKind::Label, "Label7", {120, 1200, 3135, 255}, "Frame1(0)"},
    {"Sekchia", ControlKind::TextBox, "Text2", {3360, 1200, 855, 285}, "Frame1(0)"},
}};

inline constexpr auto lidorna_calc_controls = calc::join(
    lidorna_own_controls, calc::family_list_controls(), calc::radiator_frame_controls(),
    calc::direction_controls("Combo3"), calc::radiator_stepper_buttons("-"),
    calc::result_controls(255), calc::flow_controls(), calc::radiator_temperature_block());

// Every row of the table names its control (no row left over by the count).
static_assert(std::none_of(lidorna_calc_controls.begin(), lidorna_calc_controls.end(),
                           [](const ControlRow &c) { return c.name.empty(); }));

} // namespace lidorna
