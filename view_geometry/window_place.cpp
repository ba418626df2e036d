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

namespace {

// The copies' steps along one edge of the area: none where the window has
// no room for one step along it. after and before count the steps that
// keep the window whole in the area from the first place on and back.
struct Steps {
    int step = 0;
    int after = 0;
    int before = 0;
};

Steps steps_along(int first, int length, int area_start, int area_length, int step) {
    if (area_length - length < step)
        return {};
    return {step, (area_start + area_length - length - first) / step, (first - area_start) / step};
}

} // namespace

PixelPoint copy_place(PixelPoint first, int copy, int step, int width, int height,
                      const PixelRect &free_area) {
    if (copy <= 0 || step <= 0)
        return first;
    const Steps across = steps_along(first.left, width, free_area.left, free_area.width, step);
    const Steps down = steps_along(first.top, height, free_area.top, free_area.height, step);
    if (across.step == 0 && down.step == 0)
        return first;
    // An edge without steps sets no bound to the others.
    const auto bound = [](const Steps &a, const Steps &b, int Steps::*count) {
        if (a.step == 0)
            return b.*count;
        return b.step == 0 ? a.*count : std::min(a.*count, b.*count);
    };
    const int after = std::max(bound(across, down, &Steps::after), 0);
    const int before = std::max(bound(across, down, &Steps::before), 0);
    const int n = copy % (after + before + 1);
    const int steps = n <= after ? n : n - after - 1 - before;
    return {first.left + steps * across.step, first.top + steps * down.step};
}

} // namespace view_geometry
