#include "window_place.h"

#include <algorithm>

namespace view_geometry {
namespace {

int within(int wanted, int length, int area_start, int area_length) {
    const int last = std::max(area_start, area_start + area_length - length);
    return std::clamp(wanted, area_start, last);
}

} // namespace

PixelPoint window_place(PixelPoint wanted, int width, int height, const PixelRect &free_area) {
    return {within(wanted.left, width, free_area.left, free_area.width),
            within(wanted.top, height, free_area.top, free_area.height)};
}

PixelPoint copy_place(PixelPoint first, int copy, int step, int width, int height,
                      const PixelRect &free_area) {
    if (copy <= 0 || step <= 0)
        return first;
    // The steps that keep the window whole in the area from the first place.
    const int across = (free_area.left + free_area.width - width - first.left) / step;
    const int down = (free_area.top + free_area.height - height - first.top) / step;
    const int steps = std::max(std::min(across, down), 0);
    const int n = copy % (steps + 1);
    return {first.left + n * step, first.top + n * step};
}

} // namespace view_geometry
