/*
 * Adds up a schedule's result lines in one pass: sums of the loss, output and flow, and a count of
 * rows for each device name.
 */
#include "totals.h"

#include <algorithm>
#include <cmath>

namespace schedule {

Totals totals_of(std::span<const RowLine *const> lines) {
    Totals totals;
    for (const RowLine *line : lines) {
        totals.loss += line->loss;
        totals.output += line->output;
        // One infinite or NaN flow would spoil the whole sum, so such a row adds no flow, though
        // its loss and output still count.
        if (std::isfinite(line->flow))
            totals.flow += static_cast<double>(line->flow);
        if (line->short_of_loss)
            ++totals.rooms_short;
        if (line->device.empty())
            continue;
        auto &devices = totals.devices;
        const auto it = std::find_if(devices.begin(), devices.end(), [&](const DeviceCount &d) {
            return d.device == line->device;
        });
        if (it == devices.end())
            devices.push_back({line->device, 1});
        else
            ++it->count;
    }
    return totals;
}

} // namespace schedule
