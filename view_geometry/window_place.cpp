/*
 * Clamps a window's place to the free area, each axis on its own.
 */
#include "window_place.h"

#include <algorithm>

namespace view_geometry {
namespace {

int within(int wanted, int length, int area_start, int area_length) {
    // For a window longer than the area, max keeps last from falling below area_start, bounds
    // std::clamp does not allow.
    const int last = std::max(area_start, area_start + area_length - length);
    return std::clamp(wanted, area_start, last);
}

} // namespace

PixelPoint window_place(PixelPoint wanted, int width, int height, const PixelRect &free_area) {
    return {within(wanted.left, width, free_area.left, free_area.width),
            within(wanted.top, height, free_area.top, free_area.height)};
}

} // namespace view_geometry
