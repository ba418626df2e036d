/*
 * Writes a line to the standard output, or to the parent process's console when there is no usable
 * handle.
 */
#include "console_print.h"

#include "utf16.h"
#include "windows_api.h"

namespace win {

void print_line(const std::string &line) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE) {
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return;
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, 0, nullptr);
    }
    DWORD written = 0;
    const std::wstring wide = utf16(line);
    // WriteConsoleW works only on a console; a file or pipe gets the bytes of line unconverted.
    if (GetFileType(out) == FILE_TYPE_CHAR &&
        WriteConsoleW(out, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr))
        return;
    WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

} // namespace win
