// What the three radiator windows guarantee alike, and the stepper bounds
// every window keeps.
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
// (after the box's Change has done its work).
void check_steppers(const StepView &view, std::span<const StepperBound> steppers,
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
