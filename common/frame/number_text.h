// How the calculators turn box texts into numbers and numbers back into
// texts. The decimal separator of the system is always passed in: reading
// accepts only "." whatever the system writes, writing uses the separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The leading number of a text: blanks, tabs and line feeds anywhere are
// skipped, then an optional sign, digits, "." and digits, an exponent with
// "E" or "D"; "&H" and "&O" read hexadecimal and octal digits. Reading stops
// at the first other character (a comma too); no number gives 0. A value
// beyond the double range saturates at the largest finite double.
double read_number(std::string_view text);

// A number a person typed into a box or list field. On a system whose
// decimal separator is "," each "," is read as the decimal sign, and "."
// stays one; on every system a no-break space and a narrow no-break space
// are blanks. Numbers the program writes and reads back itself go through
// read_number alone.
double read_typed_number(std::string_view text, char separator);

// Nearest integer, halves to even; nothing when the result leaves the
// 16-bit signed range.
std::optional<std::int16_t> round_to_int16(double value);

// Nearest integer, halves to even, held at the 16-bit limits: for the
// selection rules, whose comparisons then come out as for the exact value.
std::int16_t saturate_to_int16(double value);

std::string int16_text(std::int16_t value);

// Up to 7 (single) or 15 (double) significant digits, no trailing zeros,
// exponent form from 1E+07 (1E+15) up and below 1E-04.
std::string single_text(float value, char separator);
std::string double_text(double value, char separator);

// A calculated output: the single written as text, read back and written
// again, so that on a "," system only the whole part survives.
std::string result_text(float value, char separator);

// A coolant flow with exactly two decimals, halves away from zero, no digit
// before the separator below 1 (pattern "###.00").
std::string flow_text(float value, char separator);

// The shortest text with a "." that reads back to the same value, in fixed
// or exponent form, whichever is shorter (fixed on a tie; a whole number in
// fixed form with all its digits): "60", "0.8133759", "1e+08", "-0". An
// infinity is "inf" or "-inf", an undefined value "nan".
std::string shortest_text(float value);
std::string shortest_text(double value);

} // namespace calc
