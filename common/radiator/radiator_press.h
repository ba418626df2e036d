// The press of the calculate button in a sectional-radiator program, as a
// value: from the device, the temperatures, the direction and the section
// bounds to everything the calculation used and found, or the reason it
// refuses. Nothing here reads or writes a window.
#pragma once

#include "direction.h"
#include "radiator_chain.h"

#include <cstdint>
#include <optional>

namespace calc {

// The catalogue of a radiator program. The family is the chosen index of
// the family list, for a catalogue that tells its families apart.
struct RadiatorCatalogueFunctions {
    std::optional<float> (*nominal_output)(std::int16_t family, std::int16_t depth,
                                           std::int16_t size, std::int16_t sections);
    float (*section_factor)(std::int16_t depth, std::int16_t sections);
};

// The lookups of one device: family, depth and size bound.
RadiatorCatalogue bind_catalogue(const RadiatorCatalogueFunctions &catalogue, std::int16_t family,
                                 std::int16_t depth, std::int16_t size);

struct RadiatorPressInput {
    Direction direction;    // output: of the given sections; size: the section search
    std::int16_t family;    // chosen index of the family list
    std::int16_t depth;     // columns or rows in depth
    std::int16_t size;      // mounting size, mm
    std::int16_t sections;  // the output direction's section count
    double required_output; // the search direction's required output, W
    double inlet;           // coolant at the inlet, °C
    double outlet;          // coolant at the outlet, °C
    float delta_t;          // the temperature head, single precision
    // The search runs from the lowest section count up to the highest.
    std::int16_t lowest;
    std::int16_t highest;
};

// Why a press gives no result line; each has its warning.
enum class RadiatorRefusal {
    inlet_not_above_outlet,
    head_out_of_range,
    negative_head,
    zero_head_for_selection,
    required_output_out_of_range,
    nominal_overflow,
    result_out_of_range,
};

struct RadiatorPressResult {
    float exponent = 0;                // n
    std::optional<float> rated_output; // the search's required nominal output
    // No count reached it (the notice, then 0 sections), or the given device
    // has no catalogue output above 0 (the notice, then an output of 0).
    bool not_found = false;
    std::int16_t sections = 0; // the count computed: as given, or the one found
    float section_factor = 0;  // f of that count
    float nominal_output = 0;  // N of that count
    RadiatorOutput output{};   // T, Q, the flow G and the output R shown
    std::optional<RadiatorRefusal> refusal;
};

// The output of the given device, or the smallest section count from lowest
// to highest that reaches the required output and that device's output.
// The temperatures must give a coolant flow and a head the power law takes:
// inlet above outlet, a finite head not below 0, above 0 for the search.
RadiatorPressResult press_radiator(const RadiatorPressInput &input,
                                   const RadiatorCatalogueFunctions &catalogue);

} // namespace calc
