// A window class of the view's own windows, and the object a window of it
// was made for.
#pragma once

#include "windows_api.h"

namespace win {

// The class of the name with the arrow cursor and the dialog's face
// colour, and the icon where one is given; registering it again, as each
// window made does, fails harmlessly.
void register_window_class(const wchar_t *name, WNDPROC proc, HICON icon = nullptr);

// The object a window was made for (CreateWindowExW's last argument), kept
// with the window from its WM_NCCREATE on; for its window procedure.
// nullptr before that message, and once the window has been told to forget
// it (SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0)).
template <class Keeper> Keeper *window_keeper(HWND hwnd, UINT message, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams));
    return reinterpret_cast<Keeper *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

} // namespace win
