/*
 * Measures a caption with GDI and leaves the decisions on width and font size to view_geometry.
 * The caption is first measured on one line in the label's own font; the widths follow from that,
 * and smaller sizes are then tried through a test that measures again. The device context gets its
 * former font back after each measurement.
 */
#include "caption_measure.h"

#include "caption_fit.h"

namespace win {
namespace {

int advance(HDC dc, HFONT font, const std::wstring &text) {
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    return extent.cx;
}

int wrapped_height(HDC dc, HFONT font, const std::wstring &text, int width) {
    const HGDIOBJ old = SelectObject(dc, font);
    // With DT_CALCRECT nothing is drawn: the bottom is moved to the height of the wrapped text,
    // which is the whole height as the top is 0. DT_NOPREFIX measures an ampersand as a character.
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    return rect.bottom;
}

// One line is judged by width alone, wrapped text by height alone: in a room 30 high, text wrapped
// to 26 fits and to 39 does not.
bool fits(HDC dc, HFONT font, const std::wstring &text, bool wraps, SIZE size) {
    if (!wraps)
        return advance(dc, font, text) <= size.cx;
    return wrapped_height(dc, font, text, size.cx) <= size.cy;
}

} // namespace

FittedCaption fit_caption(HDC dc, FontSet &fonts, const calc::Control &label,
                          const std::wstring &text, const view_geometry::PixelRect &rect,
                          int room) {
    const bool wraps = view_geometry::wraps_caption(label.place);
    const int table_advance = advance(dc, fonts.font(label.font), text);
    const view_geometry::CaptionWidths widths =
        view_geometry::caption_widths(rect.width, room, table_advance, wraps, label.align);
    calc::Font font = label.font;
    const auto fits_at = [&](double points) {
        calc::Font sized = label.font;
        sized.points = points;
        return fits(dc, fonts.font(sized), text, wraps, {widths.text, rect.height});
    };
    // No value means the table's size stays.
    if (const auto points = view_geometry::smaller_points(label.font.points, widths.text,
                                                          table_advance, wraps, fits_at))
        font.points = *points;
    return {widths.label, font};
}

} // namespace win
