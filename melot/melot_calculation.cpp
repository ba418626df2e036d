#include "melot_calculation.h"

#include "number_text.h"
#include "single.h"

#include <cmath>

namespace melot {
namespace {

using calc::ConvectorRefusal;

// The lengths the search walks for the sizes without fixed lengths.
constexpr auto search_lengths = calc::length_grid<800, 5000, 100>();

// A height of 85 mm takes its lengths from the fixed-length list.
constexpr double fixed_length_height = 85;

// Q(L): the catalogue output times the temperature and grille factors, in
// this order, rounded to single and passed through text.
calc::OutputOfLength output_of_length(const MelotInput &in, Convection convection, double factor,
                                      float grille_factor, std::int16_t length) {
    const auto nominal = catalogue_output(in.size_key, length, in.model, convection, in.separator);
    if (!nominal)
        return ConvectorRefusal::output_overflow;
    const auto q = calc::output_through_text(static_cast<double>(static_cast<float>(*nominal)) *
                                                 factor * static_cast<double>(grille_factor),
                                             in.separator);
    if (!q)
        return ConvectorRefusal::result_out_of_range;
    return calc::DeviceOutput{length, *nominal, *q};
}

// Output direction: the length of the box, or of the list for height 85.
void calculate_output(const MelotInput &in, MelotResult &r, double factor) {
    const double read = r.fixed_lengths ? in.list_length : in.box_length;
    const auto length = calc::round_to_int16(read);
    if (!length) {
        r.press.refusal = ConvectorRefusal::length_out_of_range;
        return;
    }
    const auto output = output_of_length(in, r.convection, factor, *r.grille_factor, *length);
    if (const auto *refusal = std::get_if<ConvectorRefusal>(&output))
        r.press.refusal = *refusal;
    else
        r.press.device = std::get<calc::DeviceOutput>(output);
    calc::mark_missing_device(r.press);
}

// Search direction: no search for a required output of 0 or less, and no
// candidates with no model chosen.
void calculate_length(const MelotInput &in, MelotResult &r, double factor) {
    calc::LengthSearch search;
    if (in.required > 0) {
        std::span<const std::int16_t> candidates;
        if (r.convection != Convection::none)
            candidates = r.fixed_lengths ? std::span<const std::int16_t>(in.fixed_lengths)
                                         : std::span<const std::int16_t>(search_lengths);
        search =
            calc::search_length(candidates, calc::single(in.required), [&](std::int16_t length) {
                return output_of_length(in, r.convection, factor, *r.grille_factor, length);
            });
    }
    r.press.refusal = search.refusal;
    r.press.not_found = search.not_found;
    if (!search.refusal && r.convection != Convection::none)
        r.press.device = search.device;
}

} // namespace

Convection convection_of(std::int16_t model, bool fans_ticked) {
    if (model == model_melot || (model == model_melot_v && !fans_ticked))
        return Convection::natural;
    if (model == model_melot_v)
        return Convection::fans;
    return Convection::none;
}

float exponent_of(Convection convection, float kept) {
    if (convection == Convection::natural)
        return natural_exponent;
    if (convection == Convection::fans)
        return fan_exponent;
    return kept;
}

std::optional<double> melot_temperature_factor(float delta_t, float exponent) {
    if (!(delta_t >= 0))
        return std::nullopt;
    const double factor =
        std::pow(static_cast<double>(delta_t) / 70, static_cast<double>(exponent));
    if (!std::isfinite(calc::single(factor)))
        return std::nullopt;
    return factor;
}

std::optional<std::int16_t> catalogue_output(std::string_view size_key, std::int16_t length,
                                             std::int16_t model, Convection convection,
                                             char separator) {
    if (convection == Convection::fans)
        return melot_fan_output(size_key, length, separator);
    return melot_nominal_output(size_key, length, model, separator);
}

// The exponent first; then the head, the gap and the grille factor; then the
// direction's output (any other direction computes nothing).
MelotResult melot_calculation(const MelotInput &in) {
    MelotResult r;
    r.press.direction = in.direction;
    r.convection = convection_of(in.model, in.fans_ticked);
    r.fixed_lengths = in.height == fixed_length_height;
    r.exponent = exponent_of(r.convection, in.exponent);
    if (const auto refusal = calc::head_refusal(in.delta_t)) {
        r.press.refusal = refusal;
        return r;
    }
    const auto factor = melot_temperature_factor(in.delta_t, r.exponent);
    if (!factor) {
        r.press.refusal = ConvectorRefusal::head_out_of_range;
        return r;
    }
    const auto gap = calc::round_to_int16(in.gap);
    if (!gap) {
        r.press.refusal = ConvectorRefusal::gap_out_of_range;
        return r;
    }
    r.grille_factor = melot_grille_factor(in.grille_key, *gap, in.model);
    r.press.temperature_factor = calc::single(*factor);
    const double f = static_cast<double>(r.press.temperature_factor);
    if (in.direction == calc::Direction::output && r.convection != Convection::none)
        calculate_output(in, r, f);
    else if (in.direction == calc::Direction::size)
        calculate_length(in, r, f);
    return r;
}

} // namespace melot
