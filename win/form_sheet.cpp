// The calculation sheet of the window: its context menu (right click
// anywhere, the Menu key, Shift+F10) with "Копировать расчёт" (Ctrl+C where
// no box has selected text), "Другие режимы…" (F2) and "Печать…" (Ctrl+P),
// and last, after a separator, «О программе» (F1), each with its access
// letter. In a box or a list's text field the menu has the field's own
// editing entries above the window's. The actions only read the window.
#include "form_window.h"

#include "calculation_sheet.h"
#include "regimes_window.h"
#include "sheet_clipboard.h"
#include "sheet_print.h"

#include <commctrl.h>

#include <array>

namespace win {
namespace {

enum MenuCommand : UINT {
    copy_sheet_command = 1,
    regimes_command,
    print_command,
    about_command,
    undo_command,
    cut_command,
    copy_command,
    paste_command,
    delete_command,
    select_all_command,
};

struct MenuEntry {
    MenuCommand command;
    const wchar_t *text; // nullptr: a separator
};

constexpr std::array<MenuEntry, 5> window_entries{{
    {copy_sheet_command, L"&Копировать расчёт\tCtrl+C"},
    {regimes_command, L"Другие &режимы…\tF2"},
    {print_command, L"&Печать…\tCtrl+P"},
    {about_command, nullptr},
    {about_command, L"&О программе\tF1"},
}};

constexpr std::array<MenuEntry, 8> field_entries{{
    {undo_command, L"&Отменить\tCtrl+Z"},
    {undo_command, nullptr},
    {cut_command, L"Вы&резать\tCtrl+X"},
    {copy_command, L"&Копировать\tCtrl+C"},
    {paste_command, L"Вст&авить\tCtrl+V"},
    {delete_command, L"&Удалить\tDel"},
    {delete_command, nullptr},
    {select_all_command, L"Выделить &всё\tCtrl+A"},
}};

bool is_edit(HWND hwnd) {
    wchar_t name[16] = {};
    return hwnd && GetClassNameW(hwnd, name, 16) && lstrcmpiW(name, L"Edit") == 0;
}

bool has_selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

bool entry_enabled(HWND edit, MenuCommand command) {
    const bool read_only = GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY;
    switch (command) {
    case undo_command:
        return !read_only && SendMessageW(edit, EM_CANUNDO, 0, 0);
    case cut_command:
    case delete_command:
        return !read_only && has_selection(edit);
    case copy_command:
        return has_selection(edit);
    case paste_command:
        return !read_only && IsClipboardFormatAvailable(CF_UNICODETEXT);
    case select_all_command:
        return GetWindowTextLengthW(edit) > 0;
    default:
        return true;
    }
}

template <std::size_t N>
void add_entries(HMENU menu, const std::array<MenuEntry, N> &entries, HWND edit) {
    for (const MenuEntry &entry : entries) {
        if (!entry.text) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = !edit || entry_enabled(edit, entry.command) ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, entry.command, entry.text);
    }
}

void edit_command(HWND edit, UINT command) {
    switch (command) {
    case undo_command:
        SendMessageW(edit, WM_UNDO, 0, 0);
        break;
    case cut_command:
        SendMessageW(edit, WM_CUT, 0, 0);
        break;
    case copy_command:
        SendMessageW(edit, WM_COPY, 0, 0);
        break;
    case paste_command:
        SendMessageW(edit, WM_PASTE, 0, 0);
        break;
    case delete_command:
        SendMessageW(edit, WM_CLEAR, 0, 0);
        break;
    case select_all_command:
        SendMessageW(edit, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

// A box's or list field's context menu is the window's, with the field's
// entries.
LRESULT CALLBACK field_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR view) {
    if (message == WM_CONTEXTMENU) {
        reinterpret_cast<FormWindow *>(view)->show_menu(hwnd, l);
        return 0;
    }
    return DefSubclassProc(hwnd, message, w, l);
}

} // namespace

void FormWindow::take_context_menu(HWND field) {
    SetWindowSubclass(field, &field_proc, 1, reinterpret_cast<DWORD_PTR>(this));
}

// The menu opens where the mouse was clicked, or, from the keyboard, in the
// middle of the control that has the focus.
void FormWindow::show_menu(HWND under, LPARAM at) {
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    const HWND focus = GetFocus();
    if (at == -1) {
        const HWND around = focus && (focus == hwnd_ || IsChild(hwnd_, focus)) ? focus : hwnd_;
        RECT rect{};
        GetWindowRect(around, &rect);
        point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        under = around;
    }
    const HWND edit = is_edit(under) ? under : nullptr;
    const HMENU menu = CreatePopupMenu();
    if (edit) {
        add_entries(menu, field_entries, edit);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    add_entries(menu, window_entries, nullptr);
    const auto command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    switch (command) {
    case copy_sheet_command:
        copy_sheet();
        break;
    case regimes_command:
        show_regimes();
        break;
    case print_command:
        print_sheet();
        break;
    case about_command:
        show_about();
        break;
    default:
        if (edit && command)
            edit_command(edit, command);
        break;
    }
}

// Ctrl+C copies the sheet unless the focus is in a box with selected text,
// which copies that text itself.
bool FormWindow::sheet_key(const MSG &message) {
    const WPARAM key = message.wParam;
    const bool control_key = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    if (GetKeyState(VK_MENU) < 0)
        return false;
    if (message.message == WM_SYSKEYDOWN) {
        if (key != VK_F10 || !shift || control_key)
            return false;
        show_menu(message.hwnd, -1);
        return true;
    }
    if (message.message == WM_KEYUP)
        return key == VK_APPS; // the menu opened on the key's press
    if (message.message != WM_KEYDOWN)
        return false;
    if (key == VK_APPS && !control_key && !shift) {
        show_menu(message.hwnd, -1);
        return true;
    }
    if (key == VK_F2 && !control_key && !shift) {
        show_regimes();
        return true;
    }
    if (control_key && !shift && key == 'P') {
        print_sheet();
        return true;
    }
    if (control_key && !shift && key == 'C' &&
        !(is_edit(message.hwnd) && has_selection(message.hwnd))) {
        copy_sheet();
        return true;
    }
    return false;
}

void FormWindow::copy_sheet() {
    put_sheet_on_clipboard(hwnd_, calc::calculation_sheet(window_));
}

void FormWindow::show_regimes() {
    const auto results = calc::results_at_regimes(window_);
    show_modal(
        [&] { show_regimes_window(hwnd_, results, fonts_->font(calc::default_font), dpi_); });
}

void FormWindow::print_sheet() {
    show_modal([&] { win::print_sheet(hwnd_, calc::calculation_sheet(window_)); });
}

} // namespace win
