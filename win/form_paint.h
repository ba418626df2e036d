// What the view paints itself: the frames with their captions and colours,
// the sketch areas, and the lines of the sketches and of the delta sign.
#pragma once

#include "form.h"

#include "windows_api.h"

#include <string>
#include <string_view>

namespace win {

// A sketch area has the scroll-bar colour of the classic desktop scheme.
inline constexpr COLORREF picture_colour = RGB(200, 200, 200);

// A frame: the tooltip background of the system, an etched border and the
// caption on it in the tooltip text colour.
void paint_frame(HDC dc, const RECT &client, const std::wstring &caption, HFONT font, unsigned dpi);

// A sketch area: its colour inside a sunken border.
void paint_picture(HDC dc, const RECT &client, HBRUSH brush);

// The visible lines of the container ("" for the window), in the text
// colour, each with its stroke's width (in pixels at 96 DPI) and pattern,
// both end points drawn.
void paint_lines(HDC dc, const calc::Form &form, std::string_view container, unsigned dpi);

} // namespace win
