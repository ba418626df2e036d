// Rounding a double-precision value to single precision where the formulas
// say single(...). A value beyond the single range becomes an infinity
// instead of undefined behaviour; callers test the results for finiteness.
#pragma once

#include <cmath>
#include <limits>

namespace calc {

inline float single(double value) {
    // Halfway between the largest float and 2^128 rounds up to infinity.
    constexpr double overflow = 0x1.ffffffp127;
    if (std::isfinite(value) && std::fabs(value) >= overflow)
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace calc
