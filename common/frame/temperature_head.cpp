/*
 * Recomputes the temperature head from the three boxes on each change, keeping it in the caller's
 * delta_t for calculations and in the label for display. With 90, 70 and 20 the head is (90 + 70)
 * / 2 - 20 = 60.
 */
#include "temperature_head.h"

#include "frame_names.h"
#include "number_text.h"
#include "single.h"

#include <cmath>

namespace calc {
namespace {

double temperature_head(const Form &form) {
    const double inlet = form.number(ctl::TxtTemp_max);
    const double outlet = form.number(ctl::TxtTemp_min);
    const double air = form.number(ctl::TxtTemp_voz);
    return (inlet + outlet) / 2 - air;
}

} // namespace

void update_temperature_head(CalculatorWindow &window, float &delta_t) {
    Form &form = window.form();
    // A head past the float range is stored as an infinity, even when the double below is still
    // finite and gets shown.
    delta_t = single(temperature_head(form));
    const double head = temperature_head(form);
    // A head beyond the double range has no number to show; the calculation
    // reports it when pressed.
    const std::string number = std::isfinite(head) ? double_text(head, window.separator()) : "";
    form.set_text(ctl::Lbl_Delta_T, "T=" + number + (number.empty() ? "" : " °C"));
}

// The handlers keep references to window and delta_t, so both must live as long as the form can
// raise a change.
void connect_temperature_boxes(CalculatorWindow &window, float &delta_t) {
    for (const ControlName box : {ctl::TxtTemp_max, ctl::TxtTemp_min, ctl::TxtTemp_voz})
        window.form().on_change(box,
                                [&window, &delta_t] { update_temperature_head(window, delta_t); });
}

CoolantTemperatures read_coolant_temperatures(const Form &form) {
    return {form.number(ctl::TxtTemp_max), form.number(ctl::TxtTemp_min)};
}

} // namespace calc
