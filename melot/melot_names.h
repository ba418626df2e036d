// The checked names of the controls that the code of the melot_calc window
// names beyond those of every convector window.
#pragma once

#include "control_name.h"
#include "convector_names.h"
#include "frame_names.h"
#include "melot_controls.h"

namespace melot::ctl {

using namespace calc::ctl;
using namespace calc::convector_ctl;

inline constexpr calc::ControlName Check1 = calc::name_in(melot_calc_controls, "Check1");
inline constexpr calc::ControlName Combo7 = calc::name_in(melot_calc_controls, "Combo7");
inline constexpr calc::ControlName Combo8 = calc::name_in(melot_calc_controls, "Combo8");
inline constexpr calc::ControlName Combo9 = calc::name_in(melot_calc_controls, "Combo9");
inline constexpr calc::ControlName Combo10 = calc::name_in(melot_calc_controls, "Combo10");

static_assert(calc::has_controls(melot_calc_controls, calc::ctl::frame_names));
static_assert(calc::has_controls(melot_calc_controls, calc::convector_ctl::convector_names));

} // namespace melot::ctl
