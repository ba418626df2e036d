// The control table and the length steppers of the melot_calc window
// (twips; fonts "MS Sans Serif" with the Cyrillic character set), with the
// sketch of the casing under its grille in Picture1.
#pragma once

#include "control_table.h"
#include "convector_controls.h"
#include "temperature_head.h"

#include <algorithm>
#include <array>

namespace melot {

using calc::Align;
using calc::ControlKind;
using calc::ControlRow;

inline constexpr calc::TemperatureBlockPlace melot_temperature_place{
    {5400, 4080, 4575, 1695}, 3600, 7800, 5880, 7560, 5880, 7440, 7680, 6120};

inline constexpr auto melot_window_controls = calc::convector_window_controls(
    "Расчёт теплопроизводительности приборов типа МЕЛОТ завода ВНПМ \"Тенгал\"  г.Ставель",
    "Конвектор типа Мелот", 2895);

inline constexpr std::array<ControlRow, 2> melot_heading_controls{{
    {"Check1",
     ControlKind::CheckBox,
     "Вентиляторы вкл.",
     {240, 3480, 2175, 255},
     {},
     calc::bold_8,
     Align::Left,
     true},
    {"Frame1(2)",
     ControlKind::Frame,
     "Параметры решётки",
     {240, 3840, 4935, 1935},
     {},
     calc::bold_8},
}};

// The length box and its steppers, and the fixed-length list that start-up
// moves over them.
inline constexpr auto melot_length_box = calc::convector_length_controls({1110, 1050, 1245});

inline constexpr std::array<ControlRow, 1> melot_fixed_length_list{{
    {"Combo10", ControlKind::ComboBox, "Combo10", {1560, 1080, 1455, 315}, "Frame1(0)"},
}};

inline constexpr std::array<ControlRow, 6> melot_grille_controls{{
    {"Label3(6)", ControlKind::Label, "1.Материал планок.", {120, 480, 1695, 255}, "Frame1(2)"},
    {"Combo7", ControlKind::ComboBox, "Combo7", {1800, 480, 2895, 315}, "Frame1(2)"},
    {"Label3(7)", ControlKind::Label, "2.Ширина планок", {120, 840, 1575, 255}, "Frame1(2)"},
    {"Combo8", ControlKind::ComboBox, "Combo8", {3240, 840, 1455, 315}, "Frame1(2)"},
    {"Label3(8)",
     ControlKind::Label,
     "3.Просвет между планками.",
     {120, 1200, 2295, 255},
     "Frame1(2)"},
    {"Combo9", ControlKind::ComboBox, "Combo9", {3240, 1200, 1455, 315}, "Frame1(2)"},
}};

inline constexpr auto melot_result_controls = calc::convector_result_controls(
    {{5280, 3000, 4575, 255}, 3480, {240, 5880, 6975, 375}, {240, 6480, 9855, 255}});

// The casing in perspective under its grille: the captions, the dimension
// letters, and the lines (the casing outline two pixels wide).
inline constexpr calc::Stroke outline{2};

inline constexpr std::array<ControlRow, 21> melot_sketch{{
    {"Picture1", ControlKind::Picture, "", {5400, 960, 4575, 1890}},
    {"Label11",
     ControlKind::Label,
     "Решётка рулонная декоративная.",
     {120, 120, 1455, 495},
     "Picture1"},
    {"Label12", ControlKind::Label, "Кожух прибора", {3120, 1440, 1335, 255}, "Picture1"},
    {"Label13", ControlKind::Label, "B", {1320, 1320, 135, 255}, "Picture1", calc::bold_8},
    {"Label14", ControlKind::Label, "L", {2640, 960, 135, 255}, "Picture1", calc::bold_8},
    {"Label15", ControlKind::Label, "H", {600, 1200, 135, 255}, "Picture1", calc::bold_8},
    calc::line_row("Line4", 960, 1200, 1680, 1320, "Picture1", outline),
    calc::line_row("Line5", 960, 1200, 960, 1560, "Picture1", outline),
    calc::line_row("Line6", 1680, 1320, 1680, 1680, "Picture1", outline),
    calc::line_row("Line7", 960, 1560, 1680, 1680, "Picture1", outline),
    calc::line_row("Line8", 960, 1200, 3000, 240, "Picture1", outline),
    calc::line_row("Line9", 1680, 1320, 3720, 360, "Picture1", outline),
    calc::line_row("Line10", 1680, 1680, 3720, 720, "Picture1", outline),
    calc::line_row("Line11", 3000, 240, 3720, 360, "Picture1", outline),
    calc::line_row("Line12", 3720, 360, 3720, 720, "Picture1", outline),
    calc::line_row("Line13", 2760, 360, 3480, 480, "Picture1"),
    calc::line_row("Line14", 2520, 480, 3240, 600, "Picture1"),
    calc::line_row("Line15", 2280, 600, 3000, 720, "Picture1"),
    calc::line_row("Line16", 2520, 600, 1560, 240, "Picture1"),
    calc::line_row("Line17", 2400, 1200, 3000, 1560, "Picture1"),
    calc::line_row("Line18", 1080, 1560, 1320, 1440, "Picture1"),
}};

inline constexpr auto melot_calc_controls =
    calc::join(melot_window_controls, melot_heading_controls, calc::convector_heading_controls(360),
               melot_length_box, melot_fixed_length_list, melot_grille_controls, melot_sketch,
               melot_result_controls, calc::temperature_block(melot_temperature_place));

// Every row of the table names its control (no row left over by the count).
static_assert(std::none_of(melot_calc_controls.begin(), melot_calc_controls.end(),
                           [](const ControlRow &c) { return c.name.empty(); }));

} // namespace melot
