// Where a label's caption is drawn and how large, with the caption measured
// by GDI in the face this system has. The decisions (the room a caption
// may take, the sizes tried) are the toolkit-free ones of view_geometry.
#pragma once

#include "form.h"
#include "gdi_fonts.h"
#include "twip_scale.h"
#include "windows_api.h"

#include <string>

namespace win {

struct FittedCaption {
    int width;       // of the label, pixels
    calc::Font font; // the table's font, or a smaller size of it
};

// The label's width and font for its caption text: rect is the label's
// place in pixels, room the pixels from its left edge to its free right
// edge.
FittedCaption fit_caption(HDC dc, FontSet &fonts, const calc::Control &label,
                          const std::wstring &text, const view_geometry::PixelRect &rect, int room);

} // namespace win
