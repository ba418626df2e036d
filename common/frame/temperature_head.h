// The temperature block: coolant inlet, coolant outlet and room air, and the
// temperature head Delta_T = (inlet + outlet) / 2 - air that every
// calculation uses.
#pragma once

#include "calculator_window.h"
#include "control_table.h"

#include <array>

namespace calc {

// Where a program puts its temperature block and its "ΔT=" label.
struct TemperatureBlockPlace {
    Twips frame;    // Frame1(1) in the window
    int box_column; // left of the three boxes inside the frame
    int head_left;  // Lbl_Delta_T, left and top; the triangle stands left of it
    int head_top;
    int apex_x, apex_y, base_left_x, base_right_x, base_y;
};

inline constexpr std::size_t temperature_block_size = 11;

// Frame1(1), its labels and boxes, Lbl_Delta_T and the three lines of the
// delta sign.
constexpr std::array<ControlRow, temperature_block_size>
temperature_block(const TemperatureBlockPlace &p) {
    using K = ControlKind;
    const int box = p.box_column;
    return {{
        {"Frame1(1)", K::Frame, "Параметры теплового расчёта", p.frame, {}, bold_8},
        {"Label3(5)",
         K::Label,
         "1.Температура теплоносителя на входе °С",
         {120, 480, 3375, 255},
         "Frame1(1)"},
        {"TxtTemp_max", K::TextBox, "90", {box, 480, 735, 285}, "Frame1(1)"},
        {"Label3(4)",
         K::Label,
         "2.Температура теплоносителя на выходе °С",
         {120, 840, 3375, 255},
         "Frame1(1)"},
        {"TxtTemp_min", K::TextBox, "70", {box, 840, 735, 285}, "Frame1(1)"},
        {"Label3(3)",
         K::Label,
         "3.Температура воздуха в помещении °С",
         {120, 1200, 3375, 255},
         "Frame1(1)"},
        {"TxtTemp_voz", K::TextBox, "20", {box, 1200, 735, 285}, "Frame1(1)"},
        {"Lbl_Delta_T", K::Label, "T=", {p.head_left, p.head_top, 1695, 375}, {}, regular_13},
        {"Line1", K::Line, "", {p.apex_x, p.apex_y, p.base_left_x, p.base_y}},
        {"Line2", K::Line, "", {p.apex_x, p.apex_y, p.base_right_x, p.base_y}},
        {"Line3", K::Line, "", {p.base_left_x, p.base_y, p.base_right_x, p.base_y}},
    }};
}

// Reads the three temperature boxes, sets Delta_T (single precision) and
// writes "T=" and the double-precision head into Lbl_Delta_T.
void update_temperature_head(CalculatorWindow &window, float &delta_t);

// Installs update_temperature_head as the Change of the three boxes.
void connect_temperature_boxes(CalculatorWindow &window, float &delta_t);

struct CoolantTemperatures {
    double inlet;
    double outlet;
};

CoolantTemperatures read_coolant_temperatures(const Form &form);

} // namespace calc
