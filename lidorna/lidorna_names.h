// The checked names of the controls that the lidorna_calc settings name;
// its table holds every control that the shared radiator window names.
#pragma once

#include "control_name.h"
#include "lidorna_controls.h"
#include "radiator_names.h"

namespace lidorna::ctl {

using namespace calc::ctl;
using namespace calc::radiator_ctl;

inline constexpr calc::ControlName Label9 = calc::name_in(lidorna_calc_controls, "Label9");

static_assert(calc::has_controls(lidorna_calc_controls, calc::ctl::frame_names));
static_assert(calc::has_controls(lidorna_calc_controls, calc::radiator_ctl::radiator_names));
static_assert(calc::has_controls(lidorna_calc_controls,
                                 calc::radiator_ctl::radiator_direction_names));

} // namespace lidorna::ctl
