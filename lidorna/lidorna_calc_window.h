// The window of lidorna_calc: Лидорна column radiators, one or two rows in
// depth; the output and coolant flow of a given radiator, or the smallest
// section count for a required output, with the largest-output hint.
#pragma once

#include "calculator_window.h"

#include <memory>

namespace lidorna {

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_lidorna_calc(char decimal_separator,
                                                          calc::MessageBox &message_box);

} // namespace lidorna
