// The checked names of the controls that the code of the tilvar_calc window names.
#pragma once

#include "control_name.h"
#include "frame_names.h"
#include "tilvar_controls.h"

namespace tilvar::ctl {

using namespace calc::ctl;

inline constexpr calc::ControlName Cmd_sec_minus =
    calc::name_in(tilvar_calc_controls, "Cmd_sec_minus");
inline constexpr calc::ControlName Cmd_sec_plus =
    calc::name_in(tilvar_calc_controls, "Cmd_sec_plus");
inline constexpr calc::ControlName Combo1 = calc::name_in(tilvar_calc_controls, "Combo1");
inline constexpr calc::ControlName Combo2 = calc::name_in(tilvar_calc_controls, "Combo2");
inline constexpr calc::ControlName Combo3 = calc::name_in(tilvar_calc_controls, "Combo3");
inline constexpr calc::ControlName Combo4 = calc::name_in(tilvar_calc_controls, "Combo4");
inline constexpr calc::ControlName Combo5 = calc::name_in(tilvar_calc_controls, "Combo5");
inline constexpr calc::ControlName Combo6 = calc::name_in(tilvar_calc_controls, "Combo6");
inline constexpr calc::ControlName Label2 = calc::name_in(tilvar_calc_controls, "Label2");
inline constexpr calc::ControlName Label7 = calc::name_in(tilvar_calc_controls, "Label7");
inline constexpr calc::ControlName Label8 = calc::name_in(tilvar_calc_controls, "Label8");
inline constexpr calc::ControlName Label9 = calc::name_in(tilvar_calc_controls, "Label9");
inline constexpr calc::ControlName Label10 = calc::name_in(tilvar_calc_controls, "Label10");
inline constexpr calc::ControlName Sekchia = calc::name_in(tilvar_calc_controls, "Sekchia");
inline constexpr calc::ControlName Text1 = calc::name_in(tilvar_calc_controls, "Text1");

static_assert(calc::has_controls(tilvar_calc_controls, calc::ctl::frame_names));

} // namespace tilvar::ctl
