// The bounded "+" and "—" steppers beside the length, section and depth
// boxes: step the box's number by a fixed amount unless the press would pass
// the button's own bound, in which case an information message names it.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "number_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

enum class StepDirection { down, up };

void step_box(CalculatorWindow &window, ControlName box, StepDirection direction, int step,
              std::int16_t bound, const std::string &message, const std::string &title);

// One stepper button of a window W. The bound is the window's variable
// bound_variable, read at the press, or the fixed number when it is null.
// The message is prefix, then the bound's digits when with_bound, then
// suffix.
template <typename W> struct StepperRow {
    ControlName button;
    ControlName box;
    StepDirection direction;
    int step;
    std::int16_t W::*bound_variable;
    std::int16_t fixed_bound;
    std::string_view prefix;
    bool with_bound;
    std::string_view suffix;
    std::string_view title;
};

// The message of a stepper at its bound.
inline std::string stepper_message(std::string_view prefix, bool with_bound, std::int16_t bound,
                                   std::string_view suffix) {
    std::string text(prefix);
    if (with_bound)
        text += int16_text(bound);
    text += suffix;
    return text;
}

// Makes each button of the table run its step_box when clicked.
template <typename W, std::size_t N>
void install_steppers(W &window, const std::array<StepperRow<W>, N> &steppers) {
    for (const StepperRow<W> &s : steppers) {
        window.form().on_click(s.button, [&window, s] {
            const std::int16_t bound = s.bound_variable ? window.*s.bound_variable : s.fixed_bound;
            step_box(window, s.box, s.direction, s.step, bound,
                     stepper_message(s.prefix, s.with_bound, bound, s.suffix),
                     std::string(s.title));
        });
    }
}

// The em dash that replaces the design caption of every minus button.
inline constexpr std::string_view minus_caption = "—";

} // namespace calc
