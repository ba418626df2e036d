#include "tilvar_catalogue_keys.h"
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

constexpr double hint_margin = 40;

} // namespace

ModelKeys model_keys(const calc::Form &form) {
    const std::string &type = form.text(ctl::Combo2);
    const std::string tail = "х" + form.text(ctl::Combo1) + " " + form.text(ctl::Combo5);
    ModelKeys keys;
    keys.exponent = type + " " + form.text(ctl::Combo4) + tail;
    keys.output =
        type == type_entries[type_base] ? std::string(base_type_output) + tail : keys.exponent;
    return keys;
}

std::int16_t connection_index(const calc::Form &form) {
    return static_cast<std::int16_t>(form.at(ctl::Combo6).index);
}

double temperature_factor(float delta_t, float m) {
    return std::pow(static_cast<double>(delta_t) / 70.0, 1.0 + static_cast<double>(m));
}

std::string max_output_hint(const ModelKeys &keys, std::int16_t connection, float delta_t,
                            char separator) {
    if (!std::isfinite(delta_t) || delta_t < 0)
        return {};
    const double factor = temperature_factor(delta_t, tilvar_exponent(keys.exponent));
    const auto nominal = tilvar_nominal_output(keys.output, connection, longest_length, separator);
    if (!nominal)
        return {};
    // Where the press would find the output beyond the single range, the
    // hint shows no number either.
    const double largest = static_cast<double>(*nominal) * factor;
    if (!std::isfinite(calc::single(factor)) || !std::isfinite(calc::single(largest)))
        return {};
    const double p = calc::read_number(calc::double_text(largest, separator));
    return "<" + calc::double_text(p - hint_margin, separator);
}

} // namespace tilvar
