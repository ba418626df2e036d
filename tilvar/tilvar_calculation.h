// The press of the calculate button in tilvar_calc: the output of the
// chosen convector, or the shortest length from 500 to 2200 mm whose output
// exceeds the required one. Input the formulas cannot take (a head below 0
// or beyond the single range, a length or an output beyond the 16-bit
// range, an output beyond the single range) is refused with a warning and
// no result line.
#pragma once

#include "calculator_window.h"
#include "tilvar_model.h"

#include <string>

namespace tilvar {

// Direction 0: "Теплоотдача прибора " + the designation + "=" + the output
// + " вт." into Label5, and Label8 hidden.
void calculate_device_output(calc::CalculatorWindow &window, const ModelKeys &keys, float delta_t,
                             const std::string &designation);

// Direction 1: the length found for the output typed into Text1, its result
// line in Label5 and its designation in Label10; the not-found warning and
// the line for 2200 mm when no length exceeds it.
void calculate_length(calc::CalculatorWindow &window, const ModelKeys &keys, float delta_t);

} // namespace tilvar
