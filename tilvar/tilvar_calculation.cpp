#include "tilvar_calculation.h"

#include "number_text.h"
#include "single.h"

namespace tilvar {
namespace {

using calc::ConvectorRefusal;

constexpr auto search_lengths = calc::length_grid<shortest_length, longest_length, 100>();

// The output of the model at a length: the nominal output times the factor,
// through text.
calc::OutputOfLength output_at(const TilvarInput &in, float factor, std::int16_t length) {
    const auto nominal = tilvar_nominal_output(in.keys.output, in.connection, length, in.separator);
    if (!nominal)
        return ConvectorRefusal::output_overflow;
    const auto q = calc::output_through_text(static_cast<double>(static_cast<float>(*nominal)) *
                                                 static_cast<double>(factor),
                                             in.separator);
    if (!q)
        return ConvectorRefusal::result_out_of_range;
    return calc::DeviceOutput{length, *nominal, *q};
}

void take(calc::ConvectorResult &press, const calc::OutputOfLength &output) {
    if (const auto *refusal = std::get_if<ConvectorRefusal>(&output))
        press.refusal = *refusal;
    else
        press.device = std::get<calc::DeviceOutput>(output);
}

void calculate_device_output(const TilvarInput &in, calc::ConvectorResult &press) {
    const auto length = calc::round_to_int16(in.length);
    if (!length) {
        press.refusal = ConvectorRefusal::length_out_of_range;
        return;
    }
    take(press, output_at(in, press.temperature_factor, *length));
    calc::mark_missing_device(press);
}

// A required output below 0 is no search: the line for the length 0.
void calculate_length(const TilvarInput &in, calc::ConvectorResult &press) {
    if (in.required < 0) {
        press.device = calc::DeviceOutput{};
        return;
    }
    const calc::LengthSearch search =
        calc::search_length(search_lengths, calc::single(in.required), [&](std::int16_t length) {
            return output_at(in, press.temperature_factor, length);
        });
    press.refusal = search.refusal;
    press.not_found = search.not_found;
    if (!search.refusal)
        press.device = search.device;
}

} // namespace

// A direction that is neither computes nothing and refuses nothing.
TilvarResult tilvar_calculation(const TilvarInput &in) {
    TilvarResult r;
    r.press.direction = in.direction;
    r.exponent_increment = tilvar_exponent(in.keys.exponent);
    const bool output = in.direction == calc::Direction::output;
    if (!output && in.direction != calc::Direction::size)
        return r;
    if (const auto refusal = calc::head_refusal(in.delta_t)) {
        r.press.refusal = refusal;
        return r;
    }
    // The factor is held in single precision as the outputs use it.
    r.press.temperature_factor = calc::single(temperature_factor(in.delta_t, r.exponent_increment));
    if (output)
        calculate_device_output(in, r.press);
    else
        calculate_length(in, r.press);
    return r;
}

} // namespace tilvar
