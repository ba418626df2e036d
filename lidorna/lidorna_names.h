// The checked names of the controls that the code of the lidorna_calc window names.
#pragma once

#include "control_name.h"
#include "frame_names.h"
#include "lidorna_controls.h"

namespace lidorna::ctl {

using namespace calc::ctl;

inline constexpr calc::ControlName Cmd_sec_minus =
    calc::name_in(lidorna_calc_controls, "Cmd_sec_minus");
inline constexpr calc::ControlName Cmd_sec_plus =
    calc::name_in(lidorna_calc_controls, "Cmd_sec_plus");
inline constexpr calc::ControlName Cmd_tip_minus =
    calc::name_in(lidorna_calc_controls, "Cmd_tip_minus");
inline constexpr calc::ControlName Cmd_tip_plus =
    calc::name_in(lidorna_calc_controls, "Cmd_tip_plus");
inline constexpr calc::ControlName Combo1 = calc::name_in(lidorna_calc_controls, "Combo1");
inline constexpr calc::ControlName Combo2 = calc::name_in(lidorna_calc_controls, "Combo2");
inline constexpr calc::ControlName Combo3 = calc::name_in(lidorna_calc_controls, "Combo3");
inline constexpr calc::ControlName Label7 = calc::name_in(lidorna_calc_controls, "Label7");
inline constexpr calc::ControlName Label9 = calc::name_in(lidorna_calc_controls, "Label9");
inline constexpr calc::ControlName Sekchia = calc::name_in(lidorna_calc_controls, "Sekchia");
inline constexpr calc::ControlName Tip = calc::name_in(lidorna_calc_controls, "Tip");

static_assert(calc::has_controls(lidorna_calc_controls, calc::ctl::frame_names));

} // namespace lidorna::ctl
