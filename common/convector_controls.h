// Controls that both convector windows have: the family and direction
// lists, and the device frame with its width, height, length caption,
// heat-exchanger and connection rows. The rows of the Тильвар frame stand
// 120 twips lower than those of the Мелот frame; the length box and its
// steppers are each window's own.
#pragma once

#include "control_table.h"
#include "frame_controls.h"

#include <array>

namespace calc {

constexpr std::array<ControlRow, 10> convector_device_controls(int first_row_top) {
    const int top = first_row_top;
    return {{
        {"Frame1(0)", ControlKind::Frame, "Параметры прибора", {240, 960, 4935, 2415}, {}, bold_8},
        {"Label3(0)",
         ControlKind::Label,
         "1.Ширина кожуха В, мм.",
         {120, top, 3375, 255},
         "Frame1(0)"},
        {"Combo4", ControlKind::ComboBox, "ширина", {3240, top, 1455, 315}, "Frame1(0)"},
        {"Label9", ControlKind::Label, "Label9", {120, top + 360, 3135, 375}, "Frame1(0)"},
        {"Combo1", ControlKind::ComboBox, "Высота", {3240, top + 360, 1455, 315}, "Frame1(0)"},
        {"Label7", ControlKind::Label, "Label7", {120, top + 720, 3135, 255}, "Frame1(0)"},
        {"Label3(1)",
         ControlKind::Label,
         "4.Количество теплообменников, шт.",
         {120, top + 1200, 3015, 255},
         "Frame1(0)"},
        {"Combo5", ControlKind::ComboBox, "N_ТО", {3240, top + 1200, 1455, 315}, "Frame1(0)"},
        {"Label3(2)",
         ControlKind::Label,
         "5.Монтажное подключение прибора.",
         {120, top + 1560, 2895, 255},
         "Frame1(0)"},
        {"Combo6", ControlKind::ComboBox, "Combo6", {3240, top + 1560, 1455, 315}, "Frame1(0)"},
    }};
}

// The family list, the direction list (3375 twips wide) and the device
// frame.
constexpr auto convector_heading_controls(int first_row_top) {
    return join(family_list_controls(), direction_controls("Combo3", 3375),
                convector_device_controls(first_row_top));
}

} // namespace calc
