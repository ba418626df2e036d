/*
 * Reads text out of native controls by message. Each read asks for the length, makes a buffer one
 * character longer for the terminating null, and cuts the string to the count really copied. A
 * negative answer, as lists give on failure, counts as empty.
 */
#include "control_text.h"

namespace win {

// Asked of the control itself, which answers for a window of another
// program too.
std::wstring window_text(HWND hwnd) {
    const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                     reinterpret_cast<LPARAM>(text.data()));
    // The length reported beforehand may be larger than the text, so the copied count decides.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

std::vector<std::wstring> list_entries(HWND combo) {
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    std::vector<std::wstring> entries;
    // The comparison is signed, so a failed count of -1 ends the loop at once instead of turning
    // into a huge number.
    for (WPARAM i = 0; static_cast<LRESULT>(i) < count; ++i) {
        const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
        std::wstring entry(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
        const auto copied =
            SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
        entry.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace win
