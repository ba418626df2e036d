/*
 * Builds the catalogue keys and the shown name of the chosen convector from the lists' texts, and
 * scales a nominal output at 70 °C to the actual head. The exponent and the output line can come
 * from different catalogue rows, so model_keys yields two keys: one leads through tilvar_exponent
 * to temperature_factor, the other to tilvar_nominal_output. Nominal output times factor is the
 * result, in convector_output for a given nominal and in max_output_hint for the longest casing.
 */
#include "tilvar_model.h"
#include "tilvar_names.h"

#include "number_text.h"
#include "single.h"
#include "tilvar_catalogue.h"
#include "tilvar_lists.h"

#include <cmath>

namespace tilvar {
namespace {

// The base type is computed with the lines of "Тильвар плюс" of width 130,
// whatever its width text says.
constexpr std::string_view base_type_output = "Тильвар плюс 130";

constexpr std::int16_t hint_length = 2200;
constexpr double hint_margin = 40;

} // namespace

ModelKeys model_keys(const calc::Form &form) {
    const std::string &type = form.text(ctl::Combo2);
    const std::string tail = "х" + form.text(ctl::Combo1) + " " + form.text(ctl::Combo5);
    ModelKeys keys;
    keys.exponent = type + " " + form.text(ctl::Combo4) + tail;
    // "Тильвар" with 110, 250 and 1то keeps the exponent key "Тильвар 110х250 1то" but takes the
    // output key "Тильвар плюс 130х250 1то".
    keys.output =
        type == type_entries[type_base] ? std::string(base_type_output) + tail : keys.exponent;
    return keys;
}

std::int16_t connection_index(const calc::Form &form) {
    return static_cast<std::int16_t>(form.at(ctl::Combo6).index);
}

std::string designation(const calc::Form &form, std::string_view length) {
    return form.text(ctl::Combo2) + " " + form.text(ctl::Combo4) + "х" + form.text(ctl::Combo1) +
           "х" + std::string(length) + " " + form.text(ctl::Combo5);
}

// A head of 70 gives 1 whatever m is. A negative head under a fractional exponent gives NaN, so
// max_output_hint rules it out first.
double temperature_factor(float delta_t, float m) {
    return std::pow(static_cast<double>(delta_t) / 70.0, 1.0 + static_cast<double>(m));
}

std::optional<float> convector_output(std::int16_t nominal, float factor, char separator) {
    const float x = calc::single(static_cast<double>(static_cast<float>(nominal)) *
                                 static_cast<double>(factor));
    if (!std::isfinite(x))
        return std::nullopt;
    return calc::single(calc::read_number(calc::single_text(x, separator)));
}

std::string max_output_hint(const ModelKeys &keys, std::int16_t connection, float delta_t,
                            char separator) {
    if (!std::isfinite(delta_t) || delta_t < 0)
        return {};
    const double factor = temperature_factor(delta_t, tilvar_exponent(keys.exponent));
    const auto nominal = tilvar_nominal_output(keys.output, connection, hint_length, separator);
    if (!nominal)
        return {};
    // Where the press would find the output beyond the single range, the
    // hint shows no number either.
    const double largest = static_cast<double>(*nominal) * factor;
    if (!std::isfinite(calc::single(factor)) || !std::isfinite(calc::single(largest)))
        return {};
    // A nominal 1000 W at a head of 70 gives 1000 here and 960 in the hint.
    const double p = calc::read_number(calc::double_text(largest, separator));
    return "<" + calc::double_text(p - hint_margin, separator);
}

} // namespace tilvar
