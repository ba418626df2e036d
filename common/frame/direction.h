// The calculation direction, Napr_rasch: the chosen index of the direction
// list. Where a handler reads the index of a list whose text the user typed
// over, it may be none of the two, and then neither direction's branch runs.
#pragma once

#include <cstdint>

namespace calc {

enum class Direction : std::int16_t {
    output = 0, // the output of the device described in the window
    size = 1,   // the size that reaches a required output
};

// The direction of a chosen index of the direction list, as it stands.
constexpr Direction direction_of_index(int index) {
    return static_cast<Direction>(index);
}

} // namespace calc
