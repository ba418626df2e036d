// win_script: runs one calculator window from a scenario file, as the
// scenario driver calc_script does, but on the program's real Win32 window,
// driven with the mouse and the keyboard.
#include "scenario.h"
#include "utf16.h"
#include "windows_api.h"

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int wmain(int argc, wchar_t **argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    if (argc != 2) {
        std::cerr << "usage: win_script SCENARIO_FILE | -\n";
        return 2;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    win_script::StandardOutput out;
    const std::wstring path = argv[1];
    if (path == L"-")
        return win_script::run_scenario(std::cin, out, std::cerr);
    std::ifstream file{std::filesystem::path(path)};
    if (!file) {
        std::cerr << "win_script: cannot read " << win::utf8(path) << '\n';
        return 2;
    }
    return win_script::run_scenario(file, out, std::cerr);
}
