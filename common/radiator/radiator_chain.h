// How a sectional radiator's output is computed from its catalogue data:
// the exponent rule, the correction of the nominal output for the
// temperature head and the coolant flow, the inversion for a required
// output and the search of the smallest section count that reaches it.
// Intermediate values are rounded to single precision where noted; all
// else is computed in double precision.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace calc {

// The two catalogue lookups of one radiator (depth, size and, where there
// is one, family already bound). A nominal output that the catalogue cannot
// form without 16-bit overflow is nothing.
struct RadiatorCatalogue {
    std::function<std::optional<float>(std::int16_t sections)> nominal_output;
    std::function<float(std::int16_t sections)> section_factor;
};

// The exponent n of the temperature factor by depth and mounting size.
float radiator_exponent(std::int16_t depth, std::int16_t size);

struct RadiatorOutput {
    float temperature_factor; // T = single((Delta_T / 70)^n * f)
    float output;             // Q = single(N * T)
    float flow;               // G = single(Q / 1.163 / (inlet - outlet)), l/h
    float corrected;          // R = single((G / 360)^0.02 * Q): the output shown
};

RadiatorOutput device_output(float exponent, float section_factor, float nominal_output,
                             float delta_t, double inlet, double outlet);

// The nominal output a device needs to give the required output; 0 when the
// required output is not above 0. Nothing when a required output above 0
// cannot be inverted in single precision: when the coolant flow it needs
// rounds to 0 or passes the single range (the inversion divides by that
// flow), or when the nominal output rounds to 0 (a head so large that any
// device, even one without output, would seem to reach it).
std::optional<float> required_rated_output(double required, float exponent, float delta_t,
                                           double inlet, double outlet);

struct SectionSearch {
    enum Outcome { found, not_found, overflow } outcome;
    std::int16_t sections; // the count found; 0 otherwise
};

// The first count from lowest to highest whose nominal output is at least
// rated_output.
SectionSearch find_section_count(const RadiatorCatalogue &catalogue, std::int16_t lowest,
                                 std::int16_t highest, float rated_output);

// The output at the largest section count, computed in double precision up
// to the last step; nothing when the temperatures or the catalogue give no
// finite value.
std::optional<float> max_radiator_output(const RadiatorCatalogue &catalogue, float exponent,
                                         std::int16_t sections, float delta_t, double inlet,
                                         double outlet);

} // namespace calc
