/*
 * Sizes a calculator window for its monitor and picks where it opens. The rectangle from work_area
 * bounds the scale and outer size that fit_window computes, and opening_place takes that fit to
 * step past copies already open. Nothing is kept between calls: the open copies are looked up on
 * the desktop each time.
 */
#include "window_fit.h"

#include "dpi.h"
#include "screen_fit.h"

#include <cmath>
#include <vector>

namespace win {
namespace {

// The copies of a program whose places are looked at; a copy beyond them
// opens at the last.
constexpr int copies_looked_at = 16;

std::vector<view_geometry::PixelPoint> places_of_open(const ProgramWindows &program) {
    // The callback captures nothing, so this local travels through LPARAM; it outlives the search
    // because EnumWindows returns only after the last callback.
    struct Search {
        const ProgramWindows *program;
        std::vector<view_geometry::PixelPoint> places;
    } search{&program, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM l) -> BOOL {
            auto *s = reinterpret_cast<Search *>(l);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (!IsWindowVisible(hwnd) || std::wstring(name) != s->program->window_class)
                return TRUE;
            // The length leaves out the terminating null, hence one more; the resize drops it
            // again. A 5-character caption takes a buffer of 6 and ends as 5, or the comparison
            // would fail.
            std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
            caption.resize(static_cast<std::size_t>(
                GetWindowTextW(hwnd, caption.data(), static_cast<int>(caption.size()))));
            RECT rect{};
            if (caption == s->program->caption && GetWindowRect(hwnd, &rect))
                s->places.push_back({rect.left, rect.top});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.places;
}

bool taken(const std::vector<view_geometry::PixelPoint> &places,
           const view_geometry::PixelPoint &place) {
    for (const view_geometry::PixelPoint &p : places)
        if (p == place)
            return true;
    return false;
}

} // namespace

// The system's work area is the primary monitor's; where the two are told
// apart, a window keeps to both.
view_geometry::PixelRect work_area(HMONITOR monitor) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (monitor && GetMonitorInfoW(monitor, &info)) {
        RECT both{};
        // A secondary monitor uses its own area alone, as does the primary when the intersection
        // is empty.
        if (!(info.dwFlags & MONITORINFOF_PRIMARY) || !IntersectRect(&both, &work, &info.rcWork))
            both = info.rcWork;
        work = both;
    }
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

WindowFit fit_window(const calc::Twips &table, DWORD style, DWORD ex_style, unsigned dpi,
                     const view_geometry::PixelRect &area, bool menu) {
    const RECT frame = frame_margins(style, ex_style, dpi, menu);
    WindowFit fit;
    fit.drawn_dpi = view_geometry::fitting_dots_per_inch(
        dpi, table.width, table.height, {frame.left, frame.top, frame.right, frame.bottom},
        area.width, area.height);
    const view_geometry::TwipScale scale(fit.drawn_dpi);
    // Only the client area follows the drawn scale; the frame is still measured at the monitor's
    // dpi, as in the fit above.
    fit.size = window_size(style, ex_style, scale.pixels(table.width), scale.pixels(table.height),
                           dpi, menu);
    fit.caption = frame.top;
    return fit;
}

view_geometry::PixelPoint opening_place(view_geometry::PixelPoint wanted, const WindowFit &fit,
                                        const view_geometry::PixelRect &area,
                                        const ProgramWindows &program) {
    const view_geometry::PixelPoint first =
        view_geometry::window_place(wanted, fit.size.cx, fit.size.cy, area);
    const std::vector<view_geometry::PixelPoint> open = places_of_open(program);
    view_geometry::PixelPoint place = first;
    // Only a match to the pixel counts as taken, and gaps are refilled: with copies 0 and 2 open,
    // the new window gets place 1.
    for (int copy = 0; copy <= copies_looked_at; ++copy) {
        place = view_geometry::copy_place(first, copy, fit.caption, fit.size.cx, fit.size.cy, area);
        if (!taken(open, place))
            break;
    }
    return place;
}

} // namespace win
