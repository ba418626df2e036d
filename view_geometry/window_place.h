// Where a window opens: at the place its table gives, moved left and up
// only as far as it needs to lie whole in the screen's free area; a window
// larger than that area keeps its left and top edges in it, so that its
// title bar can be reached.
#pragma once

#include "twip_scale.h"

namespace view_geometry {

struct PixelPoint {
    int left = 0;
    int top = 0;
    bool operator==(const PixelPoint &) const = default;
};

// The window of width and height wanted at wanted, on the free area of a
// screen (its work area, without panels).
PixelPoint window_place(PixelPoint wanted, int width, int height, const PixelRect &free_area);

// Where the copy-th copy of a program's window opens (0 the first) while
// the copies before it run: a step lower and further right than the one
// before, from the first copy's place (window_place's); a copy that would
// pass the free area's right or bottom edge starts again as far up and to
// the left of the first as the area allows, on the same line, and steps on
// from there. A window with no room to step across the area steps only down
// it, and the other way round; one with no room either way opens every copy
// at the first place.
PixelPoint copy_place(PixelPoint first, int copy, int step, int width, int height,
                      const PixelRect &free_area);

} // namespace view_geometry
