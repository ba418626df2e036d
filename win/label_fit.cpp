/*
 * Measures captions with GDI and decides how wide a label is drawn and in what size. The free room
 * is found in twips from the neighbouring controls, while the fitting takes that room in pixels: a
 * one-line caption read from the left is widened first, and the font shrinks only if the text
 * still does not fit. Measuring selects a font into the caller's DC and puts the old one back.
 */
#include "label_fit.h"

#include <algorithm>
#include <cmath>

namespace win {
namespace {

// Twips between a caption and the inner edge of its frame or window.
constexpr int edge_margin = 60;

int advance(HDC dc, HFONT font, const std::wstring &text) {
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    return extent.cx;
}

// DT_CALCRECT draws nothing and only extends the rectangle; as its top is 0, the bottom is the
// height.
int wrapped_height(HDC dc, HFONT font, const std::wstring &text, int width) {
    const HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    return rect.bottom;
}

bool fits(HDC dc, HFONT font, const std::wstring &text, bool wrap, SIZE size) {
    if (!wrap)
        return advance(dc, font, text) <= size.cx;
    return wrapped_height(dc, font, text, size.cx) <= size.cy;
}

} // namespace

bool wraps(const calc::Control &label) {
    return label.place.height >= two_line_height;
}

int free_right(const calc::Form &form, const calc::Control &label) {
    const calc::Twips &p = label.place;
    const calc::Control *parent = form.find(label.parent.empty() ? "Form1" : label.parent);
    int right =
        parent ? std::max(parent->place.width - edge_margin, p.left + p.width) : p.left + p.width;
    for (const calc::Control &other : form.controls()) {
        const calc::Twips &o = other.place;
        if (&other == &label || other.parent != label.parent || !other.visible ||
            other.kind == calc::ControlKind::Line || other.kind == calc::ControlKind::Window)
            continue;
        // Touching edges do not count as one row: a label at top 100 with height 200 and a control
        // at top 300 are in different rows.
        const bool same_row = o.top < p.top + p.height && p.top < o.top + o.height;
        if (same_row && o.left > p.left && o.left < right)
            right = o.left;
    }
    return right;
}

// The size goes down in quarter points; a caption on one line starts from
// the size its width asks for, so that few sizes are tried.
FittedCaption fit_caption(HDC dc, FontSet &fonts, const calc::Control &label,
                          const std::wstring &text, SIZE size, int room) {
    const bool wrap = wraps(label);
    const bool from_left = label.align == calc::Align::Left;
    const int table_advance = advance(dc, fonts.font(label.font), text);
    int width = std::min(static_cast<int>(size.cx), room);
    if (!wrap && from_left)
        width = std::max(width, std::min(table_advance, room));
    calc::Font font = label.font;
    const SIZE box{width, size.cy};
    if (width > 0 && !text.empty() && !fits(dc, fonts.font(font), text, wrap, box)) {
        // With 8 points, a width of 90 and an advance of 100, the first try is floor(28.8) / 4 = 7
        // points, and the floor is 6.4. The loop ends at that floor even if the caption is still
        // too wide.
        const double smallest = label.font.points * 0.8;
        double points = label.font.points - 0.25;
        if (!wrap)
            points = std::floor(label.font.points * width / table_advance * 4) / 4;
        for (font.points = std::max(points, smallest);
             points > smallest && !fits(dc, fonts.font(font), text, wrap, box);
             font.points = std::max(points, smallest))
            points -= 0.25;
    }
    return {from_left ? std::max(static_cast<int>(size.cx), width) : static_cast<int>(size.cx),
            font};
}

} // namespace win
