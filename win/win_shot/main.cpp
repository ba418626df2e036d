// win_shot PROGRAM OUT.png [SCENARIO]: the real Win32 window of a program,
// frame and caption included, worked through an optional scenario by the
// scenario driver win_script (with the mouse and the keyboard) and saved
// as a picture. The scenario's open line must name PROGRAM; what its
// commands print, the window's messages among it, goes to standard output.
// Without a scenario the window is shown as it opens, with the system's
// decimal separator. For room_schedule the scenario is one of the room
// schedule, and the picture is of the schedule's window after it, no row
// chosen, with OBJECT typed as the object's name where it is given:
//   win_shot room_schedule OUT.png SCENARIO [OBJECT]
#include "program_start.h"
#include "scenario.h"
#include "scenario_lines.h"
#include "schedule_view.h"
#include "utf16.h"
#include "window_picture.h"
#include "windows_api.h"

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::fputs("usage: win_shot PROGRAM OUT.png [SCENARIO [OBJECT]]\n", stderr);
    return 2;
}

void run_messages() {
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT & ~QS_TIMER,
                                        MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
            return;
    }
}

// The schedule's window as the picture shows it: the object's name typed
// into its box and the edit ended by the focus going to the table, no row
// chosen.
void prepare_schedule(HWND window, const std::wstring &object) {
    const HWND box = GetDlgItem(window, win_schedule::object_id);
    const HWND rooms = GetDlgItem(window, win_schedule::rooms_id);
    if (!object.empty()) {
        SetFocus(box);
        SetWindowTextW(box, object.c_str());
        SendMessageW(box, EM_SETMODIFY, TRUE, 0);
        SetFocus(rooms);
    }
    ListView_SetItemState(rooms, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus(rooms);
    run_messages();
}

// The scenario, checked to open PROGRAM; or one that only opens it.
bool read_scenario(const std::wstring &path, const std::string &program, std::string &scenario) {
    if (path.empty()) {
        scenario = "open " + program + " ";
        return program != "room_schedule";
    }
    std::ifstream file{std::filesystem::path(path)};
    std::ostringstream text;
    text << file.rdbuf();
    scenario = text.str();
    if (program == "room_schedule")
        return scenario_lines::takes_schedule(scenario);
    std::istringstream lines(scenario);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("open ", 0) == 0)
            return line.rfind("open " + program + " ", 0) == 0;
    return false;
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc < 3 || argc > 5)
        return usage();
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string program = win::utf8(argv[1]);
    std::string scenario;
    if (!read_scenario(argc >= 4 ? argv[3] : L"", program, scenario)) {
        std::fprintf(stderr, "win_shot: the scenario opens no window of %s\n", program.c_str());
        return 2;
    }
    // The window opens with the system's separator where no scenario names
    // one.
    if (argc == 3)
        scenario += win::system_decimal_separator();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win_script::StandardOutput out;
    std::istringstream in(scenario);
    std::ostringstream errors;
    const std::wstring png = argv[2];
    const std::wstring object = argc == 5 ? argv[4] : L"";
    const int status = win_script::run_scenario(in, out, errors, [&](HWND window) {
        if (window && program == "room_schedule")
            prepare_schedule(window, object);
        // Drawn whole once more, so that the picture shows no leftover of an
        // earlier state.
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (window && win::save_window_picture(window, png))
            return 0;
        std::fprintf(stderr, "win_shot: cannot write %s\n", win::utf8(png).c_str());
        return 2;
    });
    std::fputs(errors.str().c_str(), stderr);
    CoUninitialize();
    return status;
}
