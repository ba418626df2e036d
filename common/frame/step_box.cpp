/*
 * Steps the number in a box, rounds the sum to 16 bits and writes it back only when it fits and
 * stays within the bound; otherwise the box keeps its text.
 */
#include "step_box.h"

#include "input_errors.h"

namespace calc {

void step_box(CalculatorWindow &window, ControlName box, StepDirection direction, int step,
              std::int16_t bound, const std::string &message, const std::string &title) {
    Form &form = window.form();
    const double current = form.number(box);
    const auto value =
        round_to_int16(direction == StepDirection::down ? current - step : current + step);
    if (!value) {
        report_int16_overflow(window);
        return;
    }
    // The bound itself is allowed: with bound 10 and step 1, a press at 9 writes 10 and a press at
    // 10 shows the message.
    const bool beyond = direction == StepDirection::down ? *value < bound : *value > bound;
    if (beyond) {
        window.message(message, information_icon, title);
        return;
    }
    form.set_text(box, int16_text(*value));
}

} // namespace calc
