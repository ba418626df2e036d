// The window of ln_calc: ЛН/ЛНД radiators, edition 4.1, with both
// calculation directions and the required-output hint.
#pragma once

#include "calculator_window.h"

#include <memory>

namespace ln {

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_ln_calc(char decimal_separator,
                                                     calc::MessageBox &message_box);

} // namespace ln
