// The DPI of the monitor a window stands on. The programs are per monitor
// DPI aware (their manifest says so); the functions that tell a window's
// DPI came with Windows 10 and are looked up when first needed, with the
// system's DPI where they are missing.
#pragma once

#include "windows_api.h"

namespace win {

// The DPI of the window's monitor, or the system's before there is a window.
unsigned window_dpi(HWND window = nullptr);

// How far the frame and caption of a window of the style reach beyond its
// client area on each side at the DPI.
RECT frame_margins(DWORD style, DWORD ex_style, unsigned dpi, bool menu = false);

// The size of a window whose client area is client_width x client_height
// pixels, with the frame and caption of its style at the DPI, and a menu
// bar of one line where it has one.
SIZE window_size(DWORD style, DWORD ex_style, int client_width, int client_height, unsigned dpi,
                 bool menu = false);

} // namespace win
