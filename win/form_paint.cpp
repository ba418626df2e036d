/*
 * Draws frames, sketch areas and lines with GDI into the caller's device context. A panel fills
 * its whole client area, so a container's lines have to be painted after it. Stroke widths and
 * caption margins are scaled from 96 DPI, while line positions go through the twip scale.
 */
#include "form_paint.h"

#include "frames.h"

#include <algorithm>

namespace win {

void paint_frame(HDC dc, const RECT &client, const std::wstring &caption, HFONT font,
                 const PanelColours &colours, unsigned dpi) {
    FillRect(dc, &client, colours.fill);
    const HGDIOBJ old_font = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT border = client;
    // The border starts half a text line down, so its top edge runs behind the caption's middle: a
    // height of 16 puts it at 8.
    border.top += metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        const int left = MulDiv(8, static_cast<int>(dpi), 96);
        const int pad = MulDiv(2, static_cast<int>(dpi), 96);
        // At 144 DPI left is 12 and pad 3, so a caption 60 pixels wide spans 12 to 78.
        RECT text{left, 0, left + extent.cx + 2 * pad, metrics.tmHeight};
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, colours.fill_colour);
        SetTextColor(dc, colours.text);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, old_font);
}

void paint_picture(HDC dc, const RECT &client, HBRUSH fill) {
    FillRect(dc, &client, fill);
    RECT border = client;
    DrawEdge(dc, &border, EDGE_SUNKEN, BF_RECT);
}

namespace {

int pen_width(const calc::Stroke &stroke, unsigned dpi) {
    // At least one pixel: a width of 0 gives 1, and 1 at 144 DPI rounds to 2.
    return std::max(1, MulDiv(stroke.width, static_cast<int>(dpi), 96));
}

HPEN line_pen(const calc::Stroke &stroke, unsigned dpi, COLORREF colour) {
    const int width = pen_width(stroke, dpi);
    const bool dashed = stroke.style == calc::LineStyle::dash_dot_dot;
    if (width == 1)
        return CreatePen(dashed ? PS_DASHDOTDOT : PS_SOLID, 1, colour);
    // CreatePen keeps a dash pattern only at one pixel, so wider pens are geometric; their square
    // caps cover the end point.
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER |
                            static_cast<DWORD>(dashed ? PS_DASHDOTDOT : PS_SOLID),
                        static_cast<DWORD>(width), &brush, 0, nullptr);
}

} // namespace

void paint_lines(HDC dc, const calc::Form &form, std::string_view container,
                 const view_geometry::TwipScale &scale, unsigned dpi, COLORREF colour) {
    for (const calc::Control &line : form.controls()) {
        if (line.kind != calc::ControlKind::Line || !line.visible ||
            view_geometry::frame_of(form, line) != container)
            continue;
        const calc::Twips &p = line.place;
        const POINT a{scale.pixels(p.left), scale.pixels(p.top)};
        // A line's width and height hold its second end point, not an extent.
        const POINT b{scale.pixels(p.width), scale.pixels(p.height)};
        const HPEN pen = line_pen(line.stroke, dpi, colour);
        const HGDIOBJ old_pen = SelectObject(dc, pen);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
        // A line drawn with a thin pen leaves out its last point.
        if (pen_width(line.stroke, dpi) == 1 && line.stroke.style == calc::LineStyle::solid)
            SetPixelV(dc, b.x, b.y, colour);
        // The pen has to leave the device context before it is deleted.
        SelectObject(dc, old_pen);
        DeleteObject(pen);
    }
}

} // namespace win
