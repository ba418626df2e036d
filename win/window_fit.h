// How large a calculator window is drawn and where it opens. It is drawn at
// its monitor's DPI where it fits in the monitor's work area (the screen
// less the taskbar) with its frame and caption, else at the most dots per
// inch at which it does, its controls and fonts shrunk alike
// (view_geometry/screen_fit). It opens at its table's place at that scale
// (where the table has none, where the system opens it), moved only as
// far as it needs to lie in the work area (window_place); a
// further copy of the program, while a window of it stands at the first
// place, opens a caption's height lower and further right, at the first of
// the copies' places that no window of the program holds (copy_place).
#pragma once

#include "control_table.h"
#include "twip_scale.h"
#include "window_place.h"

#include "windows_api.h"

#include <string>

namespace win {

// The work area of a monitor, in the desktop's pixels.
view_geometry::PixelRect work_area(HMONITOR monitor);

struct WindowFit {
    double drawn_dpi = 96; // the dots per inch the controls are drawn at
    SIZE size{};           // the window's, frame and caption included
    int caption = 0;       // how far the frame's top reaches above the client area
};

// A window of the style whose client area is the table's size, on a monitor
// of dpi with the work area; with a menu bar of one line over it where menu
// is set.
WindowFit fit_window(const calc::Twips &table, DWORD style, DWORD ex_style, unsigned dpi,
                     const view_geometry::PixelRect &area, bool menu = false);

// The windows of the program: the open top-level windows of the class with
// the caption.
struct ProgramWindows {
    const wchar_t *window_class;
    std::wstring caption;
};

// Where the window of the fit opens when it is wanted at a place (its
// table's at the drawn scale, or where the system would open it).
view_geometry::PixelPoint opening_place(view_geometry::PixelPoint wanted, const WindowFit &fit,
                                        const view_geometry::PixelRect &area,
                                        const ProgramWindows &program);

} // namespace win
