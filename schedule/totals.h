// The sums under the schedule's table and the list of the devices of its
// devices.
#pragma once

#include "row_line.h"

#include <span>
#include <string>
#include <vector>

namespace schedule {

struct DeviceCount {
    std::string device; // as the result lines name it
    int count = 0;
    friend bool operator==(const DeviceCount &, const DeviceCount &) = default;
};

struct Totals {
    double loss = 0;   // the sum of the rows' L
    double output = 0; // the sum of their Q_shown
    double flow = 0;   // the sum of their flows, before they are written
    int rooms_short = 0;
    // Each device in the order it first appears, with the number of rows
    // that have it.
    std::vector<DeviceCount> devices;
};

Totals totals_of(std::span<const RowLine *const> lines);

} // namespace schedule
