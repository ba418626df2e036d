/*
 * Wraps an HTML fragment in the byte-exact "HTML Format" layout and puts it on the clipboard next
 * to the plain text. put_on_clipboard opens, empties, fills and closes the clipboard, in that
 * order; set_data counts on being called between opening and closing.
 */
#include "sheet_clipboard.h"

#include "utf16.h"

#include <cstdio>
#include <cstring>

namespace win {
namespace {

constexpr std::string_view document_start =
    "<html><head><meta charset=\"utf-8\"></head><body><!--StartFragment-->";
constexpr std::string_view document_end = "<!--EndFragment--></body></html>";

// Each offset is written with ten digits, so that the header's length does
// not hang on them.
std::string header(std::size_t start_html, std::size_t end_html, std::size_t start_fragment,
                   std::size_t end_fragment) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\n"
                  "StartFragment:%010zu\r\nEndFragment:%010zu\r\n",
                  start_html, end_html, start_fragment, end_fragment);
    return text;
}

// Expects bare LF line ends: a CR LF already in the text would come out as CR CR LF.
std::string with_crlf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// SetClipboardData needs movable global memory, so an ordinary buffer will not do. The caller owns
// the returned handle.
HGLOBAL global_copy(const void *data, std::size_t size) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

void set_data(UINT format, const void *data, std::size_t size) {
    // Once SetClipboardData succeeds the system owns the memory, so it is freed here only when
    // that call fails.
    if (const HGLOBAL memory = global_copy(data, size); memory && !SetClipboardData(format, memory))
        GlobalFree(memory);
}

bool open_clipboard(HWND owner) {
    // Another program may hold the clipboard for a moment.
    for (int tries = 0; tries < 10; ++tries) {
        if (OpenClipboard(owner))
            return true;
        Sleep(20);
    }
    return false;
}

} // namespace

std::string html_clipboard_text(std::string_view fragment) {
    // A header of zeros is as long as the final one, 105 bytes, and so tells where the document
    // starts. A 10-byte fragment then begins at 105 + 67 = 172 and ends at 182, and the document
    // ends at 182 + 32 = 214.
    const std::size_t start_html = header(0, 0, 0, 0).size();
    const std::size_t start_fragment = start_html + document_start.size();
    const std::size_t end_fragment = start_fragment + fragment.size();
    const std::size_t end_html = end_fragment + document_end.size();
    return header(start_html, end_html, start_fragment, end_fragment) +
           std::string(document_start) + std::string(fragment) + std::string(document_end);
}

bool put_on_clipboard(HWND owner, std::string_view text, std::string_view html_fragment) {
    if (!open_clipboard(owner))
        return false;
    EmptyClipboard();
    const std::wstring wide = utf16(with_crlf(text));
    // The size takes in the terminating null, which marks the end of CF_UNICODETEXT.
    set_data(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    const std::string html = html_clipboard_text(html_fragment);
    if (const UINT format = RegisterClipboardFormatW(L"HTML Format"))
        set_data(format, html.c_str(), html.size() + 1);
    CloseClipboard();
    return true;
}

bool put_sheet_on_clipboard(HWND owner, const calc::Sheet &sheet) {
    return put_on_clipboard(owner, calc::sheet_text(sheet), calc::sheet_html(sheet));
}

} // namespace win
