/*
 * Writes the model's state into native controls, comparing first and recording in DrawnControl
 * what was written. The record belongs to one control and must follow each write, or a later
 * change would be taken for done. A list has a fixed order of entries, chosen index, field text,
 * because each of these steps can overwrite what the next one sets.
 */
#include "control_writes.h"

#include "control_text.h"
#include "utf16.h"

namespace win {
namespace {

bool same_rect(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A text is written only where it differs: writing a box's text tells its
// window of a change even when nothing changed.
bool write_text(HWND hwnd, const std::wstring &text) {
    if (window_text(hwnd) == text)
        return false;
    SetWindowTextW(hwnd, text.c_str());
    return true;
}

void write_entries(HWND combo, const std::vector<std::string> &entries) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    std::vector<std::wstring> wide;
    wide.reserve(entries.size());
    std::size_t characters = 0;
    for (const std::string &entry : entries) {
        wide.push_back(utf16(entry));
        characters += wide.back().size() + 1;
    }
    // The storage is asked for in bytes, with a terminating null for each entry: \"10\" and \"16\"
    // make 6 characters, 12 bytes.
    SendMessageW(combo, CB_INITSTORAGE, wide.size(),
                 static_cast<LPARAM>(characters * sizeof(wchar_t)));
    for (const std::wstring &entry : wide)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

} // namespace

bool write_caption(HWND hwnd, const std::wstring &caption, DrawnControl &drawn) {
    // The record starts without a value, so even an empty caption passes this test the first time.
    if (drawn.caption == caption)
        return false;
    drawn.caption = caption;
    return write_text(hwnd, caption);
}

void write_box_text(HWND edit, const calc::Control &control) {
    // Setting the text puts the caret at the start. An empty selection at the end moves it back,
    // but only in the box being typed in.
    if (write_text(edit, utf16(control.text)) && GetFocus() == edit) {
        const auto length = static_cast<WPARAM>(GetWindowTextLengthW(edit));
        SendMessageW(edit, EM_SETSEL, length, static_cast<LPARAM>(length));
    }
}

void write_list(HWND combo, const calc::Control &control, DrawnControl &drawn) {
    // The record stays as it was, so the next call after the drop-down closes still sees the
    // difference.
    if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
        return;
    // Text and selection are read before any write below can change them.
    const std::wstring typed = window_text(combo);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Refilling clears the choice and the field, so the index and text are compared with the
    // control afterwards.
    if (drawn.entries != control.entries) {
        write_entries(combo, control.entries);
        drawn.entries = control.entries;
    }
    if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != control.index)
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(control.index), 0);
    // Choosing an index copies that entry into the field, so the model's text has to come last.
    write_text(combo, utf16(control.text));
    // Choosing the index may have rewritten the field with the very text the
    // user is typing; the caret stays where it was.
    const HWND focus = GetFocus();
    // The focus lies in the list's edit child, not in the list itself. In a different text the old
    // offsets would point to other characters, so they are not restored.
    if (focus && IsChild(combo, focus) && window_text(combo) == typed)
        SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

void write_font(HWND hwnd, HFONT font, DrawnControl &drawn) {
    if (drawn.font == font)
        return;
    // The control does not take over the font, so the handle must outlive its use here. The first
    // font asks for no redraw, as the record is still null.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), drawn.font != nullptr);
    drawn.font = font;
}

void write_place(HWND hwnd, const RECT &rect, DrawnControl &drawn) {
    if (drawn.rect && same_rect(*drawn.rect, rect))
        return;
    // Size is passed as differences: left 10 and right 110 give a width of 100. The flags keep the
    // stacking order and the active window.
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    drawn.rect = rect;
}

} // namespace win
