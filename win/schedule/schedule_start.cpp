/*
 * Starts the program and runs its message loop. run_schedule reads the arguments, answers a
 * version request without a window, or else builds the ScheduleView, shows it, opens the first
 * argument as a project and pumps messages through view.dispatch. The handler given to
 * on_destroyed posts the quit message, which ends the loop and supplies the return value.
 */
#include "schedule_start.h"

#include "console_print.h"
#include "program_start.h"
#include "program_texts.h"
#include "schedule_view.h"
#include "utf16.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace win_schedule {
namespace {

std::vector<std::wstring> arguments() {
    int count = 0;
    LPWSTR *given = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> taken;
    // Argument 0 is the program itself, so the count starts at 1. A failed split gives null and so
    // an empty list, and LocalFree accepts null.
    for (int i = 1; given && i < count; ++i)
        taken.emplace_back(given[i]);
    LocalFree(given);
    return taken;
}

// The project of the command line, opened once the window shows; what
// cannot be opened is told.
void open_given(ScheduleView &view, const std::wstring &file) {
    auto opened = view.open_file(file);
    std::string told;
    if (const auto *error = std::get_if<schedule::ProjectError>(&opened)) {
        told = "Ведомость «" + win::utf8(std::filesystem::path(file).filename().wstring()) +
               "» не открыта.\n" + error->text;
    } else {
        const auto &refused = std::get<std::vector<std::string>>(opened);
        if (!refused.empty())
            told = "Не все помещения ведомости открыты:";
        for (const std::string &row : refused)
            told += "\n" + row;
    }
    if (!told.empty())
        MessageBoxW(view.handle(), win::utf16(told).c_str(),
                    win::utf16(schedule_gui::program_title).c_str(), MB_OK | MB_ICONWARNING);
}

} // namespace

int run_schedule(int show_command) {
    const std::vector<std::wstring> given = arguments();
    // Only a lone --version is answered here; with a second argument beside it, it is taken for a
    // file name like any other first argument.
    if (given.size() == 1 && given.front() == L"--version") {
        win::print_line(std::string(schedule_gui::program_name) + " " + CALC_VERSION + "\n");
        return 0;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                          ICC_LISTVIEW_CLASSES |
                                                                          ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    ScheduleView view(win::system_decimal_separator());
    view.on_destroyed([] { PostQuitMessage(0); });
    view.show(show_command);
    // The window already shows, so a message box about the file has a visible owner.
    if (!given.empty())
        open_given(view, given.front());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        view.dispatch(message);
    return static_cast<int>(message.wParam);
}

} // namespace win_schedule
