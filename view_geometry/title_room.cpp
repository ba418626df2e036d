/*
 * Sums a title bar's width, as 200 + 6 * 20 = 320 pixels, and picks the window's width from it.
 */
#include "title_room.h"

#include <algorithm>

namespace view_geometry {

int title_bar_width(int caption_advance, int line_height) {
    return caption_advance + title_bar_lines * line_height;
}

int window_width(int table_width, int title_width, int screen_width) {
    return title_width <= screen_width ? std::max(table_width, title_width) : table_width;
}

} // namespace view_geometry
