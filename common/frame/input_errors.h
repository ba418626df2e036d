// Reports of input that the formulas cannot take: a number beyond the 16-bit
// range, coolant temperatures that give no flow, a temperature head below
// zero, a result beyond the single-precision range. Each is a warning box;
// the handler then stops without writing a result.
#pragma once

#include "calculator_window.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

inline constexpr std::string_view input_error_title = "Недопустимые исходные данные";

// round_to_int16 of the box's number; a warning naming the field when the
// number does not fit -32768..32767.
std::optional<std::int16_t> read_int16_input(CalculatorWindow &window, ControlName box,
                                             std::string_view field);

void report_int16_overflow(CalculatorWindow &window);
void report_inlet_not_above_outlet(CalculatorWindow &window);
void report_negative_head(CalculatorWindow &window);
void report_zero_head_for_selection(CalculatorWindow &window);
void report_head_out_of_range(CalculatorWindow &window);
// A required output the section search cannot invert into a nominal output
// (its coolant flow or the nominal output leaves the single range).
void report_required_output_out_of_range(CalculatorWindow &window);
void report_nominal_overflow(CalculatorWindow &window);
void report_result_out_of_range(CalculatorWindow &window);
// A convector's catalogue output of a typed length beyond the 16-bit range.
void report_output_overflow(CalculatorWindow &window);

} // namespace calc
