// win_shot PROGRAM OUT.png: the real Win32 window of a program, as it
// opens with the system's decimal separator, saved as a picture.
#include "form_window.h"
#include "message_loop.h"
#include "programs_by_name.h"
#include "utf16.h"
#include "win_message_box.h"
#include "window_picture.h"
#include "windows_api.h"

#include <commctrl.h>
#include <objbase.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

void pump(win::FormWindow &view) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        win::dispatch_message(view, message);
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc != 3) {
        std::fputs("usage: win_shot PROGRAM OUT.png\n", stderr);
        return 2;
    }
    const std::string program = win::utf8(argv[1]);
    const win::WindowFactory factory = win::program_by_name(program);
    if (!factory) {
        std::fprintf(stderr, "win_shot: no program %s\n", program.c_str());
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win::WinMessageBox message_box;
    const auto window = factory(win::system_decimal_separator(), message_box);
    win::FormWindow view(*window);
    message_box.set_view(&view);
    view.show();
    RedrawWindow(view.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    pump(view);
    Sleep(200);
    pump(view);
    const bool saved = win::save_window_picture(view.handle(), argv[2]);
    message_box.set_view(nullptr);
    CoUninitialize();
    if (!saved) {
        std::fprintf(stderr, "win_shot: cannot write %s\n", win::utf8(argv[2]).c_str());
        return 2;
    }
    return 0;
}
