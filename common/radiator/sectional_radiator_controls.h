// The temperature block as the three sectional-radiator windows place it:
// right of the device frame, with the head label below the frame.
#pragma once

#include "temperature_head.h"

namespace calc {

inline constexpr TemperatureBlockPlace radiator_temperature_place{
    {5640, 960, 4935, 1695}, 3840, 480, 3435, 360, 3480, 240, 480, 3720};

constexpr std::array<ControlRow, temperature_block_size> radiator_temperature_block() {
    return temperature_block(radiator_temperature_place);
}

} // namespace calc
