// The rules of each program the walks drive: its invariants and the
// messages it may show.
#pragma once

#include "step_view.h"

namespace monkey {

extern const ProgramRules ln_calc_rules;
extern const ProgramRules ln_calc_v2_rules;
extern const ProgramRules lidorna_calc_rules;
extern const ProgramRules melot_calc_rules;
extern const ProgramRules tilvar_calc_rules;

} // namespace monkey
