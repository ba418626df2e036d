// How wide a window must be for the window manager to show its caption
// whole in the title bar, and how wide a window is made for it. The
// window manager's own title font and buttons are not known to a program:
// the desktop's title font stands in, with room for the window's icon and
// its three buttons, about a line and a half of that font each.
#pragma once

namespace view_geometry {

// Lines of the title font that the icon, the buttons and the margins take.
inline constexpr int title_bar_lines = 6;

// Pixels a title bar needs for a caption of the given advance in the title
// font, whose lines are line_height pixels apart.
int title_bar_width(int caption_advance, int line_height);

// A main window keeps the width of its table, and grows to what its
// caption needs where the screen has room for all of that; on a narrower
// screen it keeps its table's width (the caption is cut either way).
int window_width(int table_width, int title_width, int screen_width);

} // namespace view_geometry
