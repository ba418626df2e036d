// The window of ln_calc_v2: ЛН/ЛНД radiators, edition 2; the output of a
// given radiator only, with no direction and no flow line.
#pragma once

#include "calculator_window.h"

#include <memory>

namespace ln {

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_ln_calc_v2(char decimal_separator,
                                                        calc::MessageBox &message_box);

} // namespace ln
