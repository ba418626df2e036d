// What the view paints itself: the frames with their captions and colours,
// the sketch areas, and the lines of the sketches and of the delta sign.
#pragma once

#include "form.h"
#include "twip_scale.h"

#include "windows_api.h"

#include <string>
#include <string_view>

namespace win {

// The fill of a frame or sketch area and the colour of what is drawn on it.
struct PanelColours {
    HBRUSH fill;
    COLORREF fill_colour;
    COLORREF text;
};

// A frame: its fill, an etched border and the caption on it.
void paint_frame(HDC dc, const RECT &client, const std::wstring &caption, HFONT font,
                 const PanelColours &colours, unsigned dpi);

// A sketch area: its fill inside a sunken border.
void paint_picture(HDC dc, const RECT &client, HBRUSH fill);

// The visible lines of the container ("" for the window) in the colour,
// each with its stroke's width (in pixels at 96 DPI) and pattern, both end
// points drawn.
void paint_lines(HDC dc, const calc::Form &form, std::string_view container,
                 const view_geometry::TwipScale &scale, unsigned dpi, COLORREF colour);

} // namespace win
