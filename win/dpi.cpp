/*
 * Finds a window's DPI and the size of its frame, using the per-DPI functions of user32 where they
 * exist and the older system-wide ones otherwise. window_size() adds the margins from
 * frame_margins() to a client area.
 */
#include "dpi.h"

namespace win {
namespace {

// A function of user32 by name, or nullptr where this Windows lacks it.
template <typename Function> Function user32_function(const char *name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 ? GetProcAddress(user32, name) : nullptr;
    // Through void (*)(), which converts to any function pointer type.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

using DpiForWindow = UINT(WINAPI *)(HWND);
using AdjustForDpi = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);

unsigned system_dpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 96 is the DPI of an unscaled display, used when the device reports no positive value.
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96u;
}

} // namespace

unsigned window_dpi(HWND window) {
    // Static, so the lookup by name runs only once.
    static const auto dpi_for_window = user32_function<DpiForWindow>("GetDpiForWindow");
    if (window && dpi_for_window)
        if (const UINT dpi = dpi_for_window(window))
            return dpi;
    return system_dpi();
}

RECT frame_margins(DWORD style, DWORD ex_style, unsigned dpi, bool menu) {
    static const auto adjust_for_dpi = user32_function<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, 0, 0};
    if (adjust_for_dpi)
        adjust_for_dpi(&rect, style, menu, ex_style, dpi);
    else
        AdjustWindowRectEx(&rect, style, menu, ex_style);
    // The empty rectangle grows outwards, so left and top come out negative: -8, -31, 8, 8 gives
    // margins of 8, 31, 8, 8, and a client area of 400 by 300 then needs a window of 416 by 339.
    return {-rect.left, -rect.top, rect.right, rect.bottom};
}

SIZE window_size(DWORD style, DWORD ex_style, int client_width, int client_height, unsigned dpi,
                 bool menu) {
    const RECT frame = frame_margins(style, ex_style, dpi, menu);
    return {client_width + frame.left + frame.right, client_height + frame.top + frame.bottom};
}

} // namespace win
