// The bounded "+" and "—" steppers beside the length, section and depth
// boxes: step the box's number by a fixed amount unless the press would pass
// the button's own bound, in which case an information message names it.
#pragma once

#include "calculator_window.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace calc {

enum class StepDirection { down, up };

void step_box(CalculatorWindow &window, std::string_view box, StepDirection direction, int step,
              std::int16_t bound, const std::string &message, const std::string &title);

// One stepper button of a window. The bound is the window variable named by
// bound_variable, read at the press, or the fixed number when none is named.
// The message is prefix, then the bound's digits when with_bound, then suffix.
struct StepperRow {
    std::string_view button;
    std::string_view box;
    StepDirection direction;
    int step;
    std::string_view bound_variable;
    std::int16_t fixed_bound;
    std::string_view prefix;
    bool with_bound;
    std::string_view suffix;
    std::string_view title;
};

// Makes each button of the table run its step_box when clicked.
void install_steppers(CalculatorWindow &window, std::span<const StepperRow> steppers);

// The em dash that replaces the design caption of every minus button.
inline constexpr std::string_view minus_caption = "—";

} // namespace calc
