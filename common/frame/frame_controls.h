// Controls that every radiator window has at the same place: the heading
// label of the flow direction, the device frame with its four stepper
// buttons, the direction list with its heading, the calculate button and
// the result and flow lines.
#pragma once

#include "control_table.h"

#include <array>
#include <string_view>

namespace calc {

constexpr std::array<ControlRow, 2> radiator_frame_controls() {
    return {{
        {"Label2",
         ControlKind::Label,
         "(движение теплоносителя \"сверху-вниз\")",
         {4080, 120, 4095, 255},
         {},
         bold_italic_8},
        {"Frame1(0)",
         ControlKind::Frame,
         "Параметры радиатора",
         {240, 960, 4935, 1695},
         {},
         bold_8},
    }};
}

// The "+" and minus buttons of Tip and Sekchia inside Frame1(0); the minus
// buttons carry their design caption until activation.
constexpr std::array<ControlRow, 4> radiator_stepper_buttons(std::string_view minus) {
    return {{
        {"Cmd_tip_plus", ControlKind::Button, "+", {4420, 400, 255, 195}, "Frame1(0)"},
        {"Cmd_tip_minus", ControlKind::Button, minus, {4420, 620, 255, 195}, "Frame1(0)"},
        {"Cmd_sec_plus", ControlKind::Button, "+", {4420, 1170, 255, 195}, "Frame1(0)"},
        {"Cmd_sec_minus", ControlKind::Button, minus, {4420, 1360, 255, 195}, "Frame1(0)"},
    }};
}

// "Расчёт" and the direction list; the list shows its design text until
// activation. It is 3975 twips wide in the radiator windows.
constexpr std::array<ControlRow, 2> direction_controls(std::string_view list_text,
                                                       int list_width = 3975) {
    return {{
        {"Label6", ControlKind::Label, "Расчёт", {5640, 525, 855, 255}, {}, bold_9},
        {"Combo3", ControlKind::ComboBox, list_text, {6600, 480, list_width, 360}, {}, regular_9},
    }};
}

// "Тип прибора" and the family list, where the Лидорна and convector
// windows have them.
constexpr std::array<ControlRow, 2> family_list_controls() {
    return {{
        {"Label4", ControlKind::Label, "Тип прибора", {240, 525, 1575, 255}, {}, bold_9},
        {"Combo2", ControlKind::ComboBox, "Combo2", {2160, 480, 2655, 360}, {}, regular_9},
    }};
}

// The calculate button and the result line; Label5 is 255 twips high in
// the windows with a flow line below it.
constexpr std::array<ControlRow, 2> result_controls(int result_height) {
    return {{
        {"cmdRaschet",
         ControlKind::Button,
         "Произвести расчёт теплопроизводительности прибора",
         {240, 2760, 10335, 375},
         {},
         bold_8},
        {"Label5",
         ControlKind::Label,
         "Теплоотдача прибора",
         {2520, 3480, 8055, result_height},
         {},
         bold_12,
         Align::Right},
    }};
}

constexpr std::array<ControlRow, 1> flow_controls() {
    return {{
        {"Label8",
         ControlKind::Label,
         "Расход теплоносителя",
         {2520, 3960, 8055, 375},
         {},
         bold_12,
         Align::Right},
    }};
}

} // namespace calc
