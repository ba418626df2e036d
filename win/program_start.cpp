/*
 * Starts a program, either printing its version or building the model, the view over it and the
 * message loop. The message box is made before the window model, which receives it, and learns of
 * the view only once that exists. Closing the view posts the quit message that ends the loop, and
 * its code becomes the exit status.
 */
#include "program_start.h"

#include "console_print.h"
#include "decimal_separator.h"
#include "form_window.h"
#include "message_loop.h"
#include "utf16.h"
#include "win_message_box.h"
#include "windows_api.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace win {
namespace {

bool asked_for_version() {
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    // Only a sole argument counts; with a second one the window opens as usual.
    const bool asked = arguments && count == 2 && std::wstring(arguments[1]) == L"--version";
    LocalFree(arguments);
    return asked;
}

} // namespace

// The user locale's decimal sign (none where the system cannot tell), to
// the rule of decimal_separator.h.
char system_decimal_separator() {
    wchar_t sign[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, sign, 8) <= 0)
        return calc::decimal_separator("");
    return calc::decimal_separator(utf8(sign));
}

int run_program(const programs::Program &program, int show_command,
                const AfterFirstPaint &after_first_paint) {
    if (asked_for_version()) {
        print_line(std::string(program.name) + " " + CALC_VERSION + "\n");
        return 0;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WinMessageBox message_box;
    const std::unique_ptr<calc::CalculatorWindow> window =
        program.make_window(system_decimal_separator(), message_box);
    FormWindow view(*window);
    message_box.set_view(&view);
    view.set_program(program.caption, program.summary);
    view.on_destroyed([] { PostQuitMessage(0); });
    view.show(show_command);
    if (after_first_paint) {
        // Forces the pending paint now, since paint messages would otherwise wait for the loop
        // below.
        RedrawWindow(view.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        after_first_paint(view);
    }
    const int status = run_message_loop(view);
    // The view is destroyed before the message box, so the pointer is cleared first.
    message_box.set_view(nullptr);
    return status;
}

} // namespace win
