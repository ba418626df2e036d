/*
 * Turns a convector's input into results or refusals, as plain values with no window involved. A
 * calculation checks its head, gets an output for a length or searches the lengths for one, and
 * marks a device without a catalogue output.
 */
#include "convector_calculation.h"

#include "number_text.h"
#include "single.h"

#include <cmath>

namespace calc {

std::optional<ConvectorRefusal> head_refusal(float delta_t) {
    // This test must come first: NaN < 0 is false, so a NaN head would pass the next test as
    // valid.
    if (!std::isfinite(delta_t))
        return ConvectorRefusal::head_out_of_range;
    if (delta_t < 0)
        return ConvectorRefusal::negative_head;
    return std::nullopt;
}

void mark_missing_device(ConvectorResult &press) {
    if (!press.device || press.device->nominal > 0)
        return;
    press.not_found = true;
    press.device->output = 0;
}

std::optional<float> output_through_text(double product, char separator) {
    const float x = single(product);
    if (!std::isfinite(x))
        return std::nullopt;
    return single(read_number(single_text(x, separator)));
}

LengthSearch search_length(std::span<const std::int16_t> candidates, float required,
                           const std::function<OutputOfLength(std::int16_t)> &output_of) {
    LengthSearch search;
    for (const std::int16_t length : candidates) {
        const OutputOfLength output = output_of(length);
        if (const auto *refusal = std::get_if<ConvectorRefusal>(&output)) {
            search.refusal = *refusal;
            // The device of the candidate before the refused one stays in search.device, so test
            // refusal before using the device.
            return search;
        }
        search.device = std::get<DeviceOutput>(output);
        // With required 500 and outputs 400, 500, 620 the search passes the first two and stops at
        // 620.
        if (search.device.output > required)
            return search;
    }
    search.not_found = true;
    return search;
}

} // namespace calc
