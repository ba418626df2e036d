#include "form_paint.h"

#include "dpi.h"
#include "tab_order.h"

#include <algorithm>

namespace win {

void paint_frame(HDC dc, const RECT &client, const std::wstring &caption, HFONT font,
                 unsigned dpi) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    const HGDIOBJ old_font = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT border = client;
    border.top += metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        const int left = MulDiv(8, static_cast<int>(dpi), 96);
        const int pad = MulDiv(2, static_cast<int>(dpi), 96);
        RECT text{left, 0, left + extent.cx + 2 * pad, metrics.tmHeight};
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_INFOBK));
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                  DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, old_font);
}

void paint_picture(HDC dc, const RECT &client, HBRUSH brush) {
    FillRect(dc, &client, brush);
    RECT border = client;
    DrawEdge(dc, &border, EDGE_SUNKEN, BF_RECT);
}

namespace {

int pen_width(const calc::Stroke &stroke, unsigned dpi) {
    return std::max(1, MulDiv(stroke.width, static_cast<int>(dpi), 96));
}

HPEN line_pen(const calc::Stroke &stroke, unsigned dpi) {
    const int width = pen_width(stroke, dpi);
    const COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
    const bool dashed = stroke.style == calc::LineStyle::dash_dot_dot;
    if (width == 1)
        return CreatePen(dashed ? PS_DASHDOTDOT : PS_SOLID, 1, colour);
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_MITER |
                            static_cast<DWORD>(dashed ? PS_DASHDOTDOT : PS_SOLID),
                        static_cast<DWORD>(width), &brush, 0, nullptr);
}

} // namespace

void paint_lines(HDC dc, const calc::Form &form, std::string_view container, unsigned dpi) {
    for (const calc::Control &line : form.controls()) {
        if (line.kind != calc::ControlKind::Line || !line.visible ||
            container_of(form, line) != container)
            continue;
        const calc::Twips &p = line.place;
        const POINT a{twips_to_pixels(p.left, dpi), twips_to_pixels(p.top, dpi)};
        const POINT b{twips_to_pixels(p.width, dpi), twips_to_pixels(p.height, dpi)};
        const HPEN pen = line_pen(line.stroke, dpi);
        const HGDIOBJ old_pen = SelectObject(dc, pen);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
        // A line drawn with a thin pen leaves out its last point.
        if (pen_width(line.stroke, dpi) == 1 && line.stroke.style == calc::LineStyle::solid)
            SetPixelV(dc, b.x, b.y, GetSysColor(COLOR_WINDOWTEXT));
        SelectObject(dc, old_pen);
        DeleteObject(pen);
    }
}

} // namespace win
