/*
 * Registers a window class under the running executable's module and drops RegisterClassExW's
 * result, so a repeated name keeps its first procedure and icon.
 */
#include "window_class.h"

namespace win {

void register_window_class(const wchar_t *name, WNDPROC proc, HICON icon) {
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.lpfnWndProc = proc;
    window.hInstance = GetModuleHandleW(nullptr);
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window.hIcon = icon;
    window.lpszClassName = name;
    RegisterClassExW(&window);
}

} // namespace win
