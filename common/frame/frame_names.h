// The checked names of the controls that the frame's own row builders
// declare and the frame's code names: the temperature block, the calculate
// button and the result line. Every window's table holds them (each family
// states so with has_controls).
#pragma once

#include "control_name.h"
#include "frame_controls.h"
#include "temperature_head.h"

#include <array>

namespace calc::ctl {

inline constexpr auto temperature_rows = temperature_block(TemperatureBlockPlace{});
inline constexpr ControlName TxtTemp_max = name_in(temperature_rows, "TxtTemp_max");
inline constexpr ControlName TxtTemp_min = name_in(temperature_rows, "TxtTemp_min");
inline constexpr ControlName TxtTemp_voz = name_in(temperature_rows, "TxtTemp_voz");
inline constexpr ControlName Lbl_Delta_T = name_in(temperature_rows, "Lbl_Delta_T");

inline constexpr auto result_rows = result_controls(0);
inline constexpr ControlName cmdRaschet = name_in(result_rows, "cmdRaschet");
inline constexpr ControlName Label5 = name_in(result_rows, "Label5");

// The same controls by their role.
inline constexpr ControlName inlet_box = TxtTemp_max;
inline constexpr ControlName outlet_box = TxtTemp_min;
inline constexpr ControlName air_box = TxtTemp_voz;
inline constexpr ControlName head_label = Lbl_Delta_T;
inline constexpr ControlName calculate_button = cmdRaschet;
inline constexpr ControlName result_line = Label5;

// What every window of the suite has.
inline constexpr std::array<ControlName, 6> frame_names{TxtTemp_max, TxtTemp_min, TxtTemp_voz,
                                                        Lbl_Delta_T, cmdRaschet,  Label5};

} // namespace calc::ctl
