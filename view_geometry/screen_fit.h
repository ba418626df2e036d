// How large a window is drawn on a small screen. A window is drawn at the
// screen's dots per inch where it fits in the screen's free area with the
// frame the window manager draws around it; where it would not fit, at the
// most dots per inch at which it does, its controls and fonts all shrunk
// alike, so that every control, the calculate button and the result line
// among them, stays on the screen.
#pragma once

#include "twip_scale.h"

namespace view_geometry {

// Pixels the window manager's frame takes on each side of a window.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins &) const = default;
};

// The frame of a window as a program reckons it before the window is
// shown and framed: a title bar two lines of the title font high, borders
// a quarter line wide.
FrameMargins reckoned_frame(int title_line_height);

// The fewest dots per inch a window is shrunk to: below them its captions
// cannot be read, and a window on a smaller area keeps its title bar on it
// (window_place).
inline constexpr double fewest_dots_per_inch = 48.0;

// The dots per inch to draw a window of width by height twips at, on a
// screen of screen_dots_per_inch whose free area is free_width by
// free_height pixels: never more than the screen's, and no more than the
// window with its frame fits in.
double fitting_dots_per_inch(double screen_dots_per_inch, int width, int height,
                             const FrameMargins &frame, int free_width, int free_height);

} // namespace view_geometry
