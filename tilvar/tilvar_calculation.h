// What the press of tilvar_calc computes, as a value: the output of the
// chosen convector, or the shortest length from 500 to 2200 mm whose output
// exceeds the required one. Input the formulas cannot take (a head below 0
// or beyond the single range, a length or an output beyond the 16-bit
// range, an output beyond the single range) is refused.
#pragma once

#include "convector_calculation.h"
#include "tilvar_catalogue.h"
#include "tilvar_catalogue_keys.h"

#include <cstdint>

namespace tilvar {

// What the press reads from the window.
struct TilvarInput {
    calc::Direction direction = calc::Direction::output;
    ModelKeys keys;
    std::int16_t connection = connection_direct; // the chosen index of Combo6, -1 for none
    float delta_t = 0;
    double length = 0;   // the number of the length box (direction 0)
    double required = 0; // the number of the required-output box (direction 1)
    char separator = ',';
};

// What it used and found: the model's exponent increment m (the head ratio
// is raised to 1 + m) and the press result, with the device of the line.
struct TilvarResult {
    calc::ConvectorResult press;
    float exponent_increment = 0;
};

TilvarResult tilvar_calculation(const TilvarInput &input);

} // namespace tilvar
