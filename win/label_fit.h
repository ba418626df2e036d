// Captions and the room they get. The windows were laid out for "MS Sans
// Serif"; where the system's face runs wider, a caption wider than its
// label takes the free room to its right (a caption on one line, read from
// the left), and then is drawn smaller, down to four fifths of its size,
// rather than cut off. A label laid out two lines high wraps its caption.
#pragma once

#include "form.h"
#include "gdi_fonts.h"
#include "windows_api.h"

#include <string>

namespace win {

// Labels from this height (twips) up wrap their captions.
inline constexpr int two_line_height = 450;

bool wraps(const calc::Control &label);

// The right edge, in twips inside its parent, up to which a label's caption
// can be seen: the first control that stands in its row to its right (as
// the text box that follows a caption), else the inner edge of its frame or
// window.
int free_right(const calc::Form &form, const calc::Control &label);

struct FittedCaption {
    int width;       // pixels
    calc::Font font; // the table's font, or a smaller size of it
};

// The width and font of a label whose caption is text, given its size in
// pixels and the room to its right edge (pixels from the label's left).
FittedCaption fit_caption(HDC dc, FontSet &fonts, const calc::Control &label,
                          const std::wstring &text, SIZE size, int room);

} // namespace win
