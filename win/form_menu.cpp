/*
 * Builds the popup menu of the window and its fields, and carries out what is chosen there or by
 * its keys. show() puts the editing entries on top when it opens over an edit window, waits for
 * the chosen command, and then either calls one of the window's actions or sends the field the
 * message from its table row. shortcut() reaches three of the same actions without the menu. The
 * actions that open a window of their own run inside view_.modal.
 */
#include "form_menu.h"

#include "about_text.h"
#include "calculation_sheet.h"
#include "form_window.h"
#include "menu_texts.h"
#include "regimes_window.h"
#include "sheet_clipboard.h"
#include "sheet_print.h"
#include "utf16.h"

#include <commctrl.h>

#include <array>
#include <string>

namespace win {
namespace {

// The commands start at 1 because TrackPopupMenu returns 0 when the menu is closed without a
// choice.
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

// A box's entry, and the message it sends the box.
struct MenuEntry {
    MenuCommand command;
    const wchar_t *text; // nullptr: a separator
    UINT message;
    // The message's lParam. The wParam is 0 for every entry, so the last row sends EM_SETSEL with
    // 0 and -1, which selects the whole text.
    LPARAM l;
};

// No message is kept here, since show() calls the window's actions itself.
struct WindowEntry {
    MenuCommand command;
    const calc::MenuText *text; // nullptr: a separator
};

constexpr std::array<WindowEntry, 5> window_entries{{
    {copy_sheet_command, &calc::menu_text::copy_sheet},
    {regimes_command, &calc::menu_text::regimes},
    {print_command, &calc::menu_text::print},
    {about_command, nullptr},
    {about_command, &calc::menu_text::about},
}};

// A separator row repeats a neighbour's command only to fill the column: it enters the menu with
// id 0, and edit_command passes over rows without text.
constexpr std::array<MenuEntry, 8> field_entries{{
    {undo_command, L"&Отменить\tCtrl+Z", WM_UNDO, 0},
    {undo_command, nullptr, 0, 0},
    {cut_command, L"Вы&резать\tCtrl+X", WM_CUT, 0},
    {copy_command, L"&Копировать\tCtrl+C", WM_COPY, 0},
    {paste_command, L"Вст&авить\tCtrl+V", WM_PASTE, 0},
    {delete_command, L"&Удалить\tDel", WM_CLEAR, 0},
    {delete_command, nullptr, 0, 0},
    {select_all_command, L"Выделить &всё\tCtrl+A", EM_SETSEL, -1},
}};

// The window class decides, whatever its case, so the text field inside a list counts as well as a
// box.
bool is_edit(HWND hwnd) {
    wchar_t name[16] = {};
    return hwnd && GetClassNameW(hwnd, name, 16) && lstrcmpiW(name, L"Edit") == 0;
}

bool has_selection(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal positions are a bare caret with nothing selected.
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
    // Copying leaves the text as it is, so a read-only field allows it too.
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

// A box's entries, each enabled where it can do something now.
void add_field_entries(HMENU menu, HWND edit) {
    for (const MenuEntry &entry : field_entries) {
        if (!entry.text) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = entry_enabled(edit, entry.command) ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, entry.command, entry.text);
    }
}

// The converted label need only live through the AppendMenuW call, as the menu keeps its own copy
// of the string.
void add_window_entries(HMENU menu) {
    for (const WindowEntry &entry : window_entries) {
        if (!entry.text)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(menu, MF_STRING | MF_ENABLED, entry.command,
                        utf16(calc::marked_entry(*entry.text)).c_str());
    }
}

void edit_command(HWND edit, UINT command) {
    for (const MenuEntry &entry : field_entries)
        if (entry.text && entry.command == command) {
            // Sent to the field's window procedure, the message meets the subclasses on it first,
            // so a WM_PASTE chosen here can be handled by typing_proc just like one from the
            // keyboard.
            SendMessageW(edit, entry.message, 0, entry.l);
            return;
        }
}

// A box's or list field's context menu is the window's, with the field's
// entries.
LRESULT CALLBACK field_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR menu) {
    if (message == WM_CONTEXTMENU) {
        reinterpret_cast<FormMenu *>(menu)->show(hwnd, l);
        // Passing the message on as well would let the edit control open its own menu after this
        // one.
        return 0;
    }
    return DefSubclassProc(hwnd, message, w, l);
}

} // namespace

void FormMenu::take_context_menu(HWND field) {
    SetWindowSubclass(field, &field_proc, 1, reinterpret_cast<DWORD_PTR>(this));
}

// The menu opens where the mouse was clicked, or, from the keyboard, in the
// middle of the control that has the focus.
void FormMenu::show(HWND under, LPARAM at) {
    const HWND hwnd = view_.handle();
    // The halves are signed, as a monitor left of or above the main one has negative coordinates:
    // an x of -100 arrives as 65436, and the cast to short makes it -100 again.
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    const HWND focus = GetFocus();
    if (at == -1) {
        // A focus outside this window, or none, falls back to the window itself.
        const HWND around = focus && (focus == hwnd || IsChild(hwnd, focus)) ? focus : hwnd;
        RECT rect{};
        GetWindowRect(around, &rect);
        point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        // From here on the focused control counts as the one clicked, so a focused box gets its
        // editing entries from the keyboard too.
        under = around;
    }
    const HWND edit = is_edit(under) ? under : nullptr;
    const HMENU menu = CreatePopupMenu();
    if (edit) {
        add_field_entries(menu, edit);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    add_window_entries(menu);
    // With these flags the choice comes back as the return value and no WM_COMMAND is sent, so the
    // actions run here, after the menu is gone.
    const auto command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, hwnd, nullptr));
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
    // This takes the editing commands, and also 0, which does nothing.
    default:
        if (edit && command)
            edit_command(edit, command);
        break;
    }
}

// Ctrl+C copies the sheet unless the focus is in a box with selected text,
// which copies that text itself.
bool FormMenu::shortcut(const MSG &message) {
    // Letters are compared as virtual key codes, not characters, so Ctrl+P and Ctrl+C work with a
    // Russian layout active.
    const WPARAM key = message.wParam;
    if (message.message != WM_KEYDOWN || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
        return false;
    const bool control_key = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_F2 && !control_key) {
        show_regimes();
        return true;
    }
    if (control_key && key == 'P') {
        print_sheet();
        return true;
    }
    if (control_key && key == 'C' && !(is_edit(message.hwnd) && has_selection(message.hwnd))) {
        copy_sheet();
        return true;
    }
    return false;
}

void FormMenu::show_about() {
    const calc::Form &form = window_.form();
    const std::string text = calc::about_text(program_caption_, CALC_VERSION, program_summary_,
                                              form.at(form.window_name()).text);
    view_.modal([&] {
        MessageBoxW(view_.handle(), utf16(text).c_str(), utf16(calc::about_title).c_str(),
                    MB_OK | MB_ICONINFORMATION);
    });
}

void FormMenu::copy_sheet() {
    put_sheet_on_clipboard(view_.handle(), calc::calculation_sheet(window_));
}

void FormMenu::show_regimes() {
    // The results are worked out before the window opens, and it shows that one set until it is
    // closed.
    const auto results = calc::results_at_regimes(window_);
    view_.modal([&] {
        show_regimes_window(view_.handle(), results, view_.font(calc::default_font), view_.dpi());
    });
}

void FormMenu::print_sheet() {
    // The win:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    view_.modal([&] { win::print_sheet(view_.handle(), calc::calculation_sheet(window_)); });
}

} // namespace win
