// How a convector window shows the result of its press: the warning of a
// refusal, the not-found warning and the result line.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "convector_calculation.h"

#include <span>
#include <string>
#include <string_view>

namespace calc {

// A box that the press reads as a 16-bit integer, the refusal it gives when
// its number does not fit, and how the warning names it.
struct Int16Box {
    ConvectorRefusal refusal;
    ControlName box;
    std::string_view field;
};

// The warning of a refusal; a box of boxes names the refused field.
void report_refusal(CalculatorWindow &window, ConvectorRefusal refusal,
                    std::span<const Int16Box> boxes);

// The notice of the press, if any. False when it refused: it then writes no
// line.
bool show_notices(CalculatorWindow &window, const ConvectorResult &result,
                  std::span<const Int16Box> boxes);

inline constexpr std::string_view output_prefix = "Теплоотдача прибора ";

// prefix + designation + "=" + output + " вт."
std::string convector_line(std::string_view prefix, std::string_view designation,
                           std::string_view output);

} // namespace calc
