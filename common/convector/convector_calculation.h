// What the press of a convector window computes, as values: the output of
// a device at a length, the search for the shortest length whose output
// exceeds a required one, and the reasons a press refuses its input. The
// two convector programs build their calculations from these; their windows
// turn the result into message boxes and lines.
#pragma once

#include "direction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>

namespace calc {

// Input the formulas cannot take. The press warns and writes no line.
enum class ConvectorRefusal {
    head_out_of_range,   // a head, or its temperature factor, beyond the single range
    negative_head,       // a room warmer than the coolant: the power has no real value
    length_out_of_range, // the length read does not fit -32768..32767
    gap_out_of_range,    // the gap between the slats likewise
    output_overflow,     // the catalogue output of the length leaves the 16-bit range
    result_out_of_range, // the output leaves the single range
};

// One device: its casing length, the catalogue's output at that length, W,
// and its output at the head, W.
struct DeviceOutput {
    std::int16_t length = 0;
    std::int16_t nominal = 0;
    float output = 0;
    friend bool operator==(const DeviceOutput &, const DeviceOutput &) = default;
};

// The output of one length, or why it has none.
using OutputOfLength = std::variant<DeviceOutput, ConvectorRefusal>;

// What a press found. It shows at most one notice: a refusal ends the press
// without a line; the not-found warning comes before the line of the last
// length tried.
struct ConvectorResult {
    Direction direction = Direction::output;
    float temperature_factor = 0; // as the outputs used it
    std::optional<ConvectorRefusal> refusal;
    bool not_found = false;
    // The device the result line shows; nothing when no line is written.
    std::optional<DeviceOutput> device;
};

// A given device whose catalogue output is not above 0 is none the
// catalogue holds: the press gives the not-found notice and the line of an
// output of 0.
void mark_missing_device(ConvectorResult &press);

// A head the temperature factor can take: finite and not below zero.
std::optional<ConvectorRefusal> head_refusal(float delta_t);

// The product of the catalogue output and the factors, rounded to single,
// written as text and read back: on a "," system only its whole part is
// kept. Nothing when the product leaves the single range.
std::optional<float> output_through_text(double product, char separator);

// What a length search found: a refusal of one of its lengths, or the
// device it stopped at.
struct LengthSearch {
    std::optional<ConvectorRefusal> refusal;
    bool not_found = false;
    DeviceOutput device;
};

// The first candidate, in order, whose output is above the required one (an
// equal output is passed over). When none is, the last candidate with the
// not-found flag, or the length 0 with no candidates at all. The first
// length that has no output ends the search with its refusal.
LengthSearch search_length(std::span<const std::int16_t> candidates, float required,
                           const std::function<OutputOfLength(std::int16_t)> &output_of);

// The lengths from first to last in steps of step.
template <int first, int last, int step>
constexpr std::array<std::int16_t, static_cast<std::size_t>((last - first) / step + 1)>
length_grid() {
    std::array<std::int16_t, static_cast<std::size_t>((last - first) / step + 1)> grid{};
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = static_cast<std::int16_t>(first + static_cast<int>(i) * step);
    return grid;
}

} // namespace calc
