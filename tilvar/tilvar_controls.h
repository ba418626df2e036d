// The control table, the sketch and the steppers of the tilvar_calc window
// (twips; fonts "MS Sans Serif" with the Cyrillic character set).
#pragma once

#include "control_table.h"
#include "convector_controls.h"
#include "temperature_head.h"

#include <algorithm>
#include <array>

namespace tilvar {

using calc::Align;
using calc::ControlKind;
using calc::ControlRow;

inline constexpr calc::TemperatureBlockPlace tilvar_temperature_place{
    {240, 3480, 4935, 1695}, 3840, 5760, 4680, 5520, 4680, 5400, 5640, 4920};

inline constexpr auto tilvar_window_controls = calc::convector_window_controls(
    "Расчёт теплопроизводительности приборов типа ТИЛЬВАР завода ВНПМ \"Тенгал\"  г.Ставель",
    "Конвектор типа Тильвар", 3135);

inline constexpr auto tilvar_length_box = calc::convector_length_controls({1230, 1170, 1360});

inline constexpr std::array<ControlRow, 1> tilvar_picture{{
    {"Picture1", ControlKind::Picture, "", {5400, 1200, 4575, 1890}},
}};

inline constexpr auto tilvar_result_controls = calc::convector_result_controls(
    {{5400, 3240, 4575, 375}, 3960, {120, 5280, 9855, 375}, {120, 6000, 9855, 255}});

// The label below the result line; the window only shows and hides it.
inline constexpr std::array<ControlRow, 1> tilvar_flow_label{{
    {"Label8",
     ControlKind::Label,
     "Расход теплоносителя",
     {2400, 6480, 7695, 375},
     {},
     calc::bold_12,
     Align::Right},
}};

// The sketch in Picture1: the end view with the letters B and H on one
// foot, the front view with the letter L on two feet, each foot two posts
// closed by a sole of width 3 on the dash-dot-dot floor line. The letters
// come first, so that the lines are drawn over their edges.
constexpr ControlRow sketch_letter(std::string_view name, std::string_view letter, int left,
                                   int top) {
    return {name, ControlKind::Label, letter, {left, top, 135, 255}, "Picture1", calc::bold_8};
}

inline constexpr calc::Stroke sole_stroke{3};
inline constexpr calc::Stroke floor_stroke{1, calc::LineStyle::dash_dot_dot};

inline constexpr std::array<ControlRow, 21> tilvar_sketch{{
    sketch_letter("Letter_B", "B", 480, 840),
    sketch_letter("Letter_H", "H", 960, 480),
    sketch_letter("Letter_L", "L", 2640, 840),
    calc::line_row("Floor", 120, 1320, 4200, 1320, "Picture1", floor_stroke),
    calc::line_row("End_top", 240, 240, 840, 240, "Picture1"),
    calc::line_row("End_bottom", 240, 1080, 840, 1080, "Picture1"),
    calc::line_row("End_left", 240, 240, 240, 1080, "Picture1"),
    calc::line_row("End_right", 840, 240, 840, 1080, "Picture1"),
    calc::line_row("End_foot_left", 360, 1080, 360, 1320, "Picture1"),
    calc::line_row("End_foot_right", 720, 1080, 720, 1320, "Picture1"),
    calc::line_row("End_foot_sole", 360, 1320, 720, 1320, "Picture1", sole_stroke),
    calc::line_row("Front_top", 1440, 240, 3840, 240, "Picture1"),
    calc::line_row("Front_bottom", 1440, 1080, 3840, 1080, "Picture1"),
    calc::line_row("Front_left", 1440, 240, 1440, 1080, "Picture1"),
    calc::line_row("Front_right", 3840, 240, 3840, 1080, "Picture1"),
    calc::line_row("Front_foot1_left", 1680, 1080, 1680, 1320, "Picture1"),
    calc::line_row("Front_foot1_right", 1800, 1080, 1800, 1320, "Picture1"),
    calc::line_row("Front_foot1_sole", 1680, 1320, 1800, 1320, "Picture1", sole_stroke),
    calc::line_row("Front_foot2_left", 3480, 1080, 3480, 1320, "Picture1"),
    calc::line_row("Front_foot2_right", 3600, 1080, 3600, 1320, "Picture1"),
    calc::line_row("Front_foot2_sole", 3480, 1320, 3600, 1320, "Picture1", sole_stroke),
}};

inline constexpr auto tilvar_calc_controls =
    calc::join(tilvar_window_controls, tilvar_length_box, tilvar_picture, tilvar_result_controls,
               tilvar_flow_label, calc::convector_heading_controls(480), tilvar_sketch,
               calc::temperature_block(tilvar_temperature_place));

// Every row of the table names its control (no row left over by the count).
static_assert(std::none_of(tilvar_calc_controls.begin(), tilvar_calc_controls.end(),
                           [](const ControlRow &c) { return c.name.empty(); }));

} // namespace tilvar
