// How a failing convector case prints the device and the refusal it
// compares.
#pragma once

#include "convector_calculation.h"

#include <ostream>

namespace calc {

inline void PrintTo(const DeviceOutput &d, std::ostream *os) {
    *os << "{length " << d.length << ", nominal " << d.nominal << ", output " << d.output << "}";
}

inline void PrintTo(ConvectorRefusal refusal, std::ostream *os) {
    *os << "refusal " << static_cast<int>(refusal);
}

} // namespace calc
