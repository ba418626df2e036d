// What the Windows clipboard holds, read as a program the sheet is pasted
// into reads it.
#pragma once

#include "utf16.h"
#include "windows_api.h"

#include <optional>
#include <string>

namespace win_test {

// Copies one clipboard format out as a string between opening and closing the clipboard; nullopt
// means it could not be opened or lacks that format.
inline std::optional<std::string> clipboard_data(UINT format) {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::string> data;
    if (const HANDLE memory = GetClipboardData(format)) {
        const void *bytes = GlobalLock(memory);
        // Other formats are read as bytes up to the first zero.
        if (format == CF_UNICODETEXT)
            data = win::utf8(static_cast<const wchar_t *>(bytes));
        else
            data = std::string(static_cast<const char *>(bytes));
        // The clipboard owns the memory, so it is unlocked but not freed.
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return data;
}

inline std::optional<std::string> clipboard_text() {
    return clipboard_data(CF_UNICODETEXT);
}

// Registering a name that is already registered returns the same format number.
inline std::optional<std::string> clipboard_html() {
    return clipboard_data(RegisterClipboardFormatW(L"HTML Format"));
}

inline void empty_clipboard() {
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

} // namespace win_test
