// What several windows guarantee alike: the stepper bounds, the direction
// that follows the direction list, results only for temperatures the
// formulas take, and what the three radiator windows share.
#pragma once

#include "step_view.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace monkey {

// A stepper button, its box, its direction and its bound: a window
// variable, or the fixed number when none is named.
struct StepperBound {
    std::string_view button;
    std::string_view box;
    bool up;
    std::string_view variable;
    std::int16_t fixed = 0;
};

// A step that changed its box leaves it within the button's own bound
// (after the box's Change has done its work), or empty where that Change
// empties it in the search direction.
void check_steppers(const StepView &view, std::span<const StepperBound> steppers,
                    Failures &failures);

// Napr_rasch is the index of the direction list (-1 once its field is typed
// over and Sekchia's Change reads it), equal to it unless the field was
// typed over since the last pick.
void check_direction(const StepView &view, Failures &failures);

// A press that wrote a new result line had a head not below 0 (above 0
// for the section search of a radiator) and, where the output depends on
// the coolant flow, an inlet above the outlet.
void check_result_temperatures(const StepView &view, bool coolant_flow, Failures &failures);

// A search that found a size (no not-found message) wrote a result line
// whose output reaches the required output typed into the box: above it
// for the convectors, at least 90 % of it for the radiators (whose search
// compares nominal outputs with a 5 % reserve). On a "," system the line
// shows whole watts, so one watt is allowed for the cut fraction.
void check_search_result(const StepView &view, std::string_view required_box, double share,
                         Failures &failures);

// Napr_rasch follows the direction list, the button caption carries
// Pribor, the section steppers and the flow line show in the output
// direction only, the section count stays within its upper bound there,
// a result line is written only for temperatures the formulas take, and
// the largest output is not negative.
void check_radiator_window(const StepView &view, Failures &failures);

// The section bounds are one of the pairs the selection rules set.
struct SectionBounds {
    std::int16_t lowest;
    std::int16_t highest;
};
void check_section_bounds(const StepView &view, std::span<const SectionBounds> allowed,
                          Failures &failures);

} // namespace monkey
