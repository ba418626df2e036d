#include "tilvar_calculation.h"
#include "tilvar_names.h"

#include "input_errors.h"
#include "number_text.h"
#include "result_lines.h"
#include "single.h"
#include "tilvar_catalogue.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace tilvar {
namespace {

constexpr std::int16_t shortest_length = 500;
constexpr std::int16_t longest_length = 2200;
constexpr std::int16_t length_step = 100;

// The factor takes a head from 0 up; below 0 its power has no real value.
bool head_accepted(calc::CalculatorWindow &window, float delta_t) {
    if (!std::isfinite(delta_t)) {
        calc::report_head_out_of_range(window);
        return false;
    }
    if (delta_t < 0) {
        calc::report_negative_head(window);
        return false;
    }
    return true;
}

// The model's factor at the head, held in single precision as the press
// uses it.
float single_factor(const ModelKeys &keys, float delta_t) {
    return calc::single(temperature_factor(delta_t, tilvar_exponent(keys.exponent)));
}

// The output of the model at a length, or nothing after a warning.
std::optional<float> output_at(calc::CalculatorWindow &window, const ModelKeys &keys, float factor,
                               std::int16_t length) {
    const auto nominal = tilvar_nominal_output(keys.output, connection_index(window.form()), length,
                                               window.separator());
    if (!nominal) {
        calc::report_output_overflow(window);
        return std::nullopt;
    }
    const auto q = convector_output(*nominal, factor, window.separator());
    if (!q)
        calc::report_result_out_of_range(window);
    return q;
}

struct Found {
    std::int16_t length;
    float output;
};

// The first length of the grid whose output is above the required one (an
// equal output is passed over); the longest length and the not-found
// warning when none is.
std::optional<Found> search_length(calc::CalculatorWindow &window, const ModelKeys &keys,
                                   float factor, float required) {
    std::optional<float> q;
    for (std::int16_t length = shortest_length; length <= longest_length;
         length = static_cast<std::int16_t>(length + length_step)) {
        q = output_at(window, keys, factor, length);
        if (!q)
            return std::nullopt;
        if (required < *q)
            return Found{length, *q};
    }
    calc::show_not_found(window);
    return Found{longest_length, *q};
}

} // namespace

void calculate_device_output(calc::CalculatorWindow &window, const ModelKeys &keys, float delta_t,
                             const std::string &designation) {
    if (!head_accepted(window, delta_t))
        return;
    const auto length = calc::read_int16_input(window, ctl::Sekchia, "Длина кожуха");
    if (!length)
        return;
    const auto q = output_at(window, keys, single_factor(keys, delta_t), *length);
    if (!q)
        return;
    calc::Form &form = window.form();
    form.set_text(ctl::Label5, "Теплоотдача прибора " + designation + "=" +
                                   calc::single_text(*q, window.separator()) + " вт.");
    form.set_visible(ctl::Label8, false);
}

void calculate_length(calc::CalculatorWindow &window, const ModelKeys &keys, float delta_t) {
    if (!head_accepted(window, delta_t))
        return;
    calc::Form &form = window.form();
    const double required = calc::read_number(form.text(ctl::Text1));
    // A required output below 0 is no search: the line for the length 0.
    Found found{0, 0.0f};
    if (required >= 0) {
        const auto searched =
            search_length(window, keys, single_factor(keys, delta_t), calc::single(required));
        if (!searched)
            return;
        found = *searched;
    }
    const std::string result = designation(form, calc::int16_text(found.length));
    form.set_text(ctl::Label5, calc::result_line(result, found.output, window.separator()));
    form.set_text(ctl::Label10, result);
}

} // namespace tilvar
