// win_baseline WIDTH HEIGHT: the smallest start of a Win32 program, one empty
// window with a client area of the given size in pixels and the style of a
// calculator's window, ended at the same point as win_start ends a
// calculator: once it has been painted the first time. Prints the
// microseconds from the process's creation to the painted frame.
#include "first_paint.h"
#include "windows_api.h"

#include <commctrl.h>

#include <cstdio>
#include <cwchar>

namespace {

LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 3) {
        std::fputs("usage: win_baseline WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const int width = static_cast<int>(std::wcstol(argv[1], nullptr, 10));
    const int height = static_cast<int>(std::wcstol(argv[2], nullptr, 10));
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = L"Baseline";
    RegisterClassExW(&window_class);
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT rect{0, 0, width, height};
    AdjustWindowRectEx(&rect, style, FALSE, 0);
    const HWND window = CreateWindowExW(
        0, L"Baseline", L"Baseline", style, CW_USEDEFAULT, CW_USEDEFAULT, rect.right - rect.left,
        rect.bottom - rect.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto painted = microseconds_since_start();
    DestroyWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    std::printf("%lld\n", static_cast<long long>(painted));
    return 0;
}
