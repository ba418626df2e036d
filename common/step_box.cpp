/*
 * Moves a box's number by one step and writes it back only if it fits 16 bits and stays within the
 * bound; otherwise the box keeps its text and a message is shown.
 */
#include "step_box.h"

#include "input_errors.h"
#include "number_text.h"

namespace calc {

void step_box(CalculatorWindow &window, std::string_view box, StepDirection direction, int step,
              std::int16_t bound, const std::string &message, const std::string &title) {
    Form &form = window.form();
    const double current = read_number(form.text(box));
    const auto value =
        round_to_int16(direction == StepDirection::down ? current - step : current + step);
    if (!value) {
        report_int16_overflow(window);
        return;
    }
    // Landing on the bound is allowed: with step 10 and bound 100, 90 goes up to 100, but 95 only
    // brings the message.
    const bool beyond = direction == StepDirection::down ? *value < bound : *value > bound;
    if (beyond) {
        window.message(message, information_icon, title);
        return;
    }
    form.set_text(box, int16_text(*value));
}

void install_steppers(CalculatorWindow &window, std::span<const StepperRow> steppers) {
    for (const StepperRow &s : steppers) {
        // The row is captured by value, the window by reference, so the window must outlive its
        // handlers.
        window.form().on_click(s.button, [&window, s] {
            std::int16_t bound = s.fixed_bound;
            // A named variable must exist and hold a 16-bit integer.
            if (!s.bound_variable.empty())
                bound = std::get<std::int16_t>(*window.variable(s.bound_variable));
            std::string text(s.prefix);
            if (s.with_bound)
                text += int16_text(bound);
            text += s.suffix;
            step_box(window, s.box, s.direction, s.step, bound, text, std::string(s.title));
        });
    }
}

} // namespace calc
