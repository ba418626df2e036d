// The texts a radiator calculation writes: the result line, the flow line
// and the message for a required output that no section count reaches.
#pragma once

#include "calculator_window.h"

#include <string>
#include <string_view>

namespace calc {

// "Теплоотдача прибора " + designation + "=" + result_text(output) + " вт."
std::string result_line(std::string_view designation, float output, char separator);

// "Расход теплоносителя через прибор=" + flow_text(flow) + " л/час."
std::string flow_line(float flow, char separator);

// The warning shown when no device size reaches the required output.
void show_not_found(CalculatorWindow &window);

} // namespace calc
