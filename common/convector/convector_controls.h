// Controls that both convector windows have: the window and its heading,
// the family and direction lists, the device frame with its width, height,
// length caption, heat-exchanger and connection rows, the length box with
// its steppers, and the designation, required output, calculate button and
// result line. Each window places them by its own numbers: the rows of the
// Тильвар frame stand 120 twips lower than those of the Мелот frame.
#pragma once

#include "control_table.h"
#include "frame_controls.h"

#include <array>
#include <string_view>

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

// The window (Form1) and its underlined heading Label1.
constexpr std::array<ControlRow, 2>
convector_window_controls(std::string_view caption, std::string_view heading, int heading_width) {
    return {{
        {"Form1", ControlKind::Window, caption, {1110, 1470, 10260, 7170}},
        {"Label1",
         ControlKind::Label,
         heading,
         {960, 120, heading_width, 255},
         {},
         bold_underlined_9},
    }};
}

// Where the length box and its "+" and minus buttons stand in Frame1(0).
struct LengthPlace {
    int box_top;
    int plus_top;
    int minus_top;
};

// The minus button carries its design caption until activation.
constexpr std::array<ControlRow, 3> convector_length_controls(const LengthPlace &p) {
    return {{
        {"Sekchia", ControlKind::TextBox, "Длина", {3240, p.box_top, 975, 285}, "Frame1(0)"},
        {"Cmd_sec_plus", ControlKind::Button, "+", {4420, p.plus_top, 255, 195}, "Frame1(0)"},
        {"Cmd_sec_minus", ControlKind::Button, "-", {4420, p.minus_top, 255, 195}, "Frame1(0)"},
    }};
}

// Where the designation Label10, the required output (Label2 and Text1, on
// one row), the calculate button and the result line Label5 stand.
struct ResultPlace {
    Twips designation;
    int required_top;
    Twips button;
    Twips result;
};

constexpr std::array<ControlRow, 5> convector_result_controls(const ResultPlace &p) {
    return {{
        {"Label10",
         ControlKind::Label,
         "Label10",
         p.designation,
         {},
         bold_underlined_9,
         Align::Center},
        {"Label2",
         ControlKind::Label,
         "Введите необходимую теплоотдачу, вт.",
         {5400, p.required_top, 3615, 255},
         {},
         bold_8},
        {"Text1", ControlKind::TextBox, "Text1", {9120, p.required_top, 855, 285}},
        {"cmdRaschet",
         ControlKind::Button,
         "Произвести расчёт теплопроизводительности прибора",
         p.button,
         {},
         bold_8},
        {"Label5", ControlKind::Label, "Теплоотдача прибора", p.result, {}, bold_12, Align::Right},
    }};
}

} // namespace calc
