// The checked names of the controls that the code of the tilvar_calc window
// names beyond those of every convector window.
#pragma once

#include "control_name.h"
#include "convector_names.h"
#include "frame_names.h"
#include "tilvar_controls.h"

namespace tilvar::ctl {

using namespace calc::ctl;
using namespace calc::convector_ctl;

inline constexpr calc::ControlName Label8 = calc::name_in(tilvar_calc_controls, "Label8");

static_assert(calc::has_controls(tilvar_calc_controls, calc::ctl::frame_names));
static_assert(calc::has_controls(tilvar_calc_controls, calc::convector_ctl::convector_names));

} // namespace tilvar::ctl
