// The control tables of the two ЛН/ЛНД windows (twips; fonts "MS Sans
// Serif" with the Cyrillic character set).
#pragma once

#include "control_table.h"
#include "frame_controls.h"
#include "sectional_radiator_controls.h"

#include <array>
#include <string_view>

namespace ln {

using calc::Align;
using calc::ControlKind;
using calc::ControlRow;

// The rows of both editions' own controls, by the window's caption and
// place, the caption of the columns box and the label left of Sekchia.
constexpr std::array<ControlRow, 10> ln_own_controls(std::string_view caption, calc::Twips window,
                                                     std::string_view columns_caption,
                                                     const ControlRow &sections_label) {
    return {{
        {"Form1", ControlKind::Window, caption, window},
        {"Label1",
         ControlKind::Label,
         "Радиатор типа ЛН или ЛНД ",
         {960, 120, 3135, 255},
         {},
         calc::bold_underlined_9},
        {"Label4", ControlKind::Label, "Тип прибора", {1920, 525, 1575, 255}, {}, calc::bold_9},
        {"Combo2", ControlKind::ComboBox, "", {3600, 480, 1215, 360}, {}, calc::regular_9},
        {"Label3(0)", ControlKind::Label, columns_caption, {120, 480, 3375, 255}, "Frame1(0)"},
        {"Tip", ControlKind::TextBox, "", {3360, 480, 855, 285}, "Frame1(0)"},
        {"Label3(1)",
         ControlKind::Label,
         "2. Монтажный размер, мм",
         {120, 820, 3375, 255},
         "Frame1(0)"},
        {"Combo1", ControlKind::ComboBox, "", {3360, 840, 1335, 315}, "Frame1(0)"},
        sections_label,
        {"Sekchia", ControlKind::TextBox, "", {3360, 1200, 855, 285}, "Frame1(0)"},
    }};
}

inline constexpr auto ln_calc_own_controls = ln_own_controls(
    "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"  г.Ставель",
    {1110, 1470, 10905, 4395}, "1. Количество колонок по глубине (1...4)",
    {"Label7", ControlKind::Label, "", {120, 1200, 3135, 255}, "Frame1(0)"});

inline constexpr auto ln_calc_controls =
    calc::join(ln_calc_own_controls, calc::radiator_frame_controls(), calc::direction_controls(""),
               calc::radiator_stepper_buttons("-"), calc::result_controls(255),
               calc::flow_controls(), calc::radiator_temperature_block());

// Edition 2: no direction and no flow line, the town left out of the
// caption, a fixed label for the section count, "--" on the minus buttons
// until activation.
inline constexpr auto ln_calc_v2_own_controls =
    ln_own_controls("Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"",
                    {-1, -1, 10905, 4395}, "1. Количество колонок по глубине (1...5)",
                    {"Label3(2)",
                     ControlKind::Label,
                     "3. Количество секций по длине",
                     {120, 1200, 3375, 255},
                     "Frame1(0)"});

inline constexpr auto ln_calc_v2_controls = calc::join(
    ln_calc_v2_own_controls, calc::radiator_frame_controls(), calc::radiator_stepper_buttons("--"),
    calc::result_controls(375), calc::radiator_temperature_block());

} // namespace ln
