// The two ЛН/ЛНД tables hold every control that the shared radiator window
// names: the edition-2 table all but the direction list, the section box's
// caption and the flow line.
#pragma once

#include "ln_controls.h"
#include "radiator_names.h"

namespace ln {

static_assert(calc::has_controls(ln_calc_controls, calc::ctl::frame_names));
static_assert(calc::has_controls(ln_calc_controls, calc::radiator_ctl::radiator_names));
static_assert(calc::has_controls(ln_calc_controls, calc::radiator_ctl::radiator_direction_names));
static_assert(calc::has_controls(ln_calc_v2_controls, calc::ctl::frame_names));
static_assert(calc::has_controls(ln_calc_v2_controls, calc::radiator_ctl::radiator_names));

} // namespace ln
