/*
 * Measures ascent plus descent of the font in the window's DC, without the external leading.
 */
#include "text_height.h"

namespace win {

int text_height(HWND hwnd, HFONT font) {
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return metrics.tmHeight;
}

} // namespace win
