// The schedule window's menu bar, the table's own menu and the keys of its
// commands: those of the whole window, and Enter, Delete and Ctrl+C in the
// table only (a box takes them itself); Ctrl+Z in a box undoes its typing.
// Tab goes round the boxes, the table and the totals; Alt and a label's
// letter takes the focus to its box.
#include "schedule_view.h"

#include <commctrl.h>

#include <array>

namespace win_schedule {
namespace {

// A separator repeats a neighbouring command only to fill the field; popup does not read it when
// the text is null.
struct MenuEntry {
    Command command;
    const wchar_t *text; // nullptr: a separator
};

// The part after the tab is only shown; the key itself works through the keys table, so the two
// have to be changed together. The array size has to equal the number of entries: with too few,
// the rest would have null texts and appear as separators.
constexpr std::array<MenuEntry, 11> file_entries{{
    {new_command, L"&Создать\tCtrl+N"},
    {open_command, L"&Открыть…\tCtrl+O"},
    {save_command, L"&Сохранить\tCtrl+S"},
    {save_as_command, L"Сохранить &как…\tCtrl+Shift+S"},
    {save_as_command, nullptr},
    {import_command, L"&Загрузить помещения из CSV…"},
    {export_command, L"&Выгрузить ведомость в CSV…"},
    {export_command, nullptr},
    {print_command, L"&Печать…\tCtrl+P"},
    {print_command, nullptr},
    {quit_command, L"В&ыход\tCtrl+Q"},
}};

constexpr std::array<MenuEntry, 3> edit_entries{{
    {undo_command, L"&Отменить\tCtrl+Z"},
    {undo_command, nullptr},
    {copy_command, L"&Копировать ведомость\tCtrl+C"},
}};

// Serves both the menu bar and the table's own menu, so a change here shows in both.
constexpr std::array<MenuEntry, 9> room_entries{{
    {add_command, L"&Добавить помещение…\tIns"},
    {open_row_command, L"&Открыть в окне прибора\tEnter"},
    {edit_room_command, L"&Изменить помещение…"},
    {duplicate_command, L"Д&ублировать\tCtrl+D"},
    {duplicate_command, nullptr},
    {move_up_command, L"Переместить &выше\tCtrl+Up"},
    {move_down_command, L"Переместить &ниже\tCtrl+Down"},
    {move_down_command, nullptr},
    {remove_command, L"&Удалить\tDel"},
}};

constexpr std::array<MenuEntry, 1> calculation_entries{{
    {regimes_command, L"&Режимы…\tF2"},
}};

constexpr std::array<MenuEntry, 1> help_entries{{
    {about_command, L"&О программе\tF1"},
}};

// Makes a new menu at each call, and the caller takes charge of it: make_menu hands it to the bar,
// show_rows_menu destroys it after use.
template <std::size_t N> HMENU popup(const std::array<MenuEntry, N> &entries) {
    const HMENU menu = CreatePopupMenu();
    for (const MenuEntry &entry : entries) {
        if (entry.text)
            AppendMenuW(menu, MF_STRING, entry.command, entry.text);
        else
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    return menu;
}

// Where a key's command is taken.
enum class Where { window, table };

struct Key {
    WORD key;
    bool control;
    bool shift;
    Command command;
    Where where;
};

// Letters are virtual key codes, not typed characters, so they also work under a Russian keyboard
// layout. Both modifiers have to match exactly, which keeps Ctrl+S and Ctrl+Shift+S apart whatever
// their order here.
constexpr std::array<Key, 16> keys{{
    {'N', true, false, new_command, Where::window},
    {'O', true, false, open_command, Where::window},
    {'S', true, false, save_command, Where::window},
    {'S', true, true, save_as_command, Where::window},
    {'P', true, false, print_command, Where::window},
    {'Q', true, false, quit_command, Where::window},
    {'Z', true, false, undo_command, Where::window},
    {'C', true, false, copy_command, Where::table},
    {VK_INSERT, false, false, add_command, Where::window},
    {VK_RETURN, false, false, open_row_command, Where::table},
    {'D', true, false, duplicate_command, Where::window},
    {VK_UP, true, false, move_up_command, Where::window},
    {VK_DOWN, true, false, move_down_command, Where::window},
    {VK_DELETE, false, false, remove_command, Where::table},
    {VK_F2, false, false, regimes_command, Where::window},
    {VK_F1, false, false, about_command, Where::window},
}};

// The high bit of the state means the key is down and makes the value negative. The state is that
// of the message being handled, not of the present instant.
bool held(int key) {
    return GetKeyState(key) < 0;
}

bool is_box(HWND hwnd) {
    const int id = GetDlgCtrlID(hwnd);
    return id == object_id || id == inlet_id || id == outlet_id;
}

// The boxes' labels' letters (lower case), each with its box.
struct Letter {
    wchar_t letter;
    ControlId box;
};
// Lower case, because the typed letter is lowered before it is compared. These are tried before
// the menu bar gets the key, so a letter shared with the bar would no longer open its menu.
constexpr std::array<Letter, 3> letters{{
    {L'б', object_id},
    {L'в', inlet_id},
    {L'ы', outlet_id},
}};

UINT state(bool enabled) {
    return static_cast<UINT>(enabled ? MF_ENABLED : MF_GRAYED);
}

// CharLowerW takes a single character in place of a pointer when the high part is zero, and
// returns the result the same way; hence the casts.
wchar_t lower(wchar_t c) {
    return static_cast<wchar_t>(
        reinterpret_cast<UINT_PTR>(CharLowerW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
}

} // namespace

// A popup belongs to the bar once it is appended and is destroyed along with it.
HMENU ScheduleView::make_menu() const {
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup(file_entries)), L"&Файл");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup(edit_entries)), L"&Правка");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup(room_entries)), L"П&омещения");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup(calculation_entries)), L"&Расчёт");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup(help_entries)), L"&Справка");
    return bar;
}

// What can be done now: a row's commands where a row is chosen, undo where
// there is a change to take back.
void ScheduleView::enable_commands() {
    if (const HMENU menu = GetMenu(hwnd_))
        enable_commands(menu);
}

// Looking up by command also searches the popups, so this serves the bar as well as the table's
// menu. A command the menu lacks, such as undo in the table's menu, is just not found.
void ScheduleView::enable_commands(HMENU menu) const {
    const std::optional<std::size_t> row = current_row();
    const auto enable = [&](Command command, bool enabled) {
        EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | state(enabled));
    };
    enable(undo_command, schedule_.can_undo());
    for (const Command command :
         {open_row_command, edit_room_command, duplicate_command, remove_command})
        enable(command, row.has_value());
    enable(move_up_command, row && *row > 0);
    // Adding one to the row avoids size() - 1, which would wrap for an empty schedule. With three
    // rows, row 2 gives 3 < 3, so it cannot move down.
    enable(move_down_command, row && *row + 1 < schedule_.size());
}

// Answers true when the message has been dealt with here and false when it is left to the caller.
// The order of the tests matters: the boxes' own use of Enter and Ctrl+Z has to be settled before
// the table of keys is searched.
bool ScheduleView::schedule_key(const MSG &message) {
    // Windows merely owned by this one are not its children, so their keys are left alone.
    if (!hwnd_ || (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)))
        return false;
    if (message.message == WM_SYSCHAR && held(VK_MENU)) {
        for (const Letter &letter : letters)
            if (lower(static_cast<wchar_t>(message.wParam)) == letter.letter) {
                SetFocus(control(letter.box));
                SendMessageW(control(letter.box), EM_SETSEL, 0, -1);
                return true;
            }
        return false; // the menu bar's letters
    }
    if (message.message != WM_KEYDOWN)
        return false;
    const WPARAM key = message.wParam;
    // Ctrl+Alt, which AltGr also produces, arrives as an ordinary key press and would otherwise
    // pass for a Ctrl command.
    if (held(VK_MENU))
        return false;
    const bool control_key = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    const bool in_table = message.hwnd == rooms_;
    // Shift is not tested, so Shift+Tab comes here too and goes round backwards.
    if (key == VK_TAB && !control_key)
        return IsDialogMessageW(hwnd_, const_cast<MSG *>(&message)) != 0;
    // Enter in a box ends its edit.
    if (key == VK_RETURN && is_box(message.hwnd)) {
        // The focus stays in the box, so the edit is ended by calling its handler directly.
        if (GetDlgCtrlID(message.hwnd) == object_id)
            object_name_edited();
        else
            regime_edited();
        SendMessageW(message.hwnd, EM_SETSEL, 0, -1);
        return true;
    }
    // A box undoes its own typing.
    if (key == 'Z' && control_key && is_box(message.hwnd))
        return false;
    // A table key pressed elsewhere is passed over, so Delete in a box still reaches the box.
    for (const Key &k : keys) {
        if (k.key != key || k.control != control_key || k.shift != shift ||
            (k.where == Where::table && !in_table))
            continue;
        // The greyed state of the menus is not consulted here, so a command has to check for
        // itself that it has a row to work on. The key counts as taken even when run declines it.
        run(k.command);
        return true;
    }
    return false;
}

// The table's own menu, at the mouse or, from the keyboard, at the chosen
// row.
void ScheduleView::show_rows_menu(LPARAM at) {
    // The casts keep the sign: on a screen left of the main one, -100 would otherwise read as
    // 65436.
    POINT point{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    // This value means the menu was asked for from the keyboard, so there is no mouse position to
    // use.
    if (at == -1) {
        RECT rect{};
        const std::optional<std::size_t> row = current_row();
        if (row) {
            ListView_GetItemRect(rooms_, static_cast<int>(*row), &rect, LVIR_LABEL);
        } else {
            GetClientRect(rooms_, &rect);
            // With no row chosen the rectangle shrinks to its top edge, and the menu opens at the
            // top of the table, 8 pixels in.
            rect.bottom = rect.top;
        }
        point = {rect.left + 8, rect.bottom};
        ClientToScreen(rooms_, &point);
    }
    const HMENU menu = popup(room_entries);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, copy_command, L"&Копировать ведомость\tCtrl+C");
    enable_commands(menu);
    // The chosen command comes back as the result and no notification is sent, so it runs once,
    // below, after the menu is gone. Zero means the menu was dismissed.
    const auto chosen = static_cast<int>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    if (chosen)
        run(static_cast<Command>(chosen));
}

void ScheduleView::run(Command command) {
    if (device_ || dialog_)
        return; // the window waits for what is open over it
    switch (command) {
    case new_command:
        new_schedule();
        break;
    case open_command:
        open_chosen();
        break;
    case save_command:
        // The result matters to may_discard_changes, which keeps the schedule if saving fails;
        // here save has already told the user of an error.
        save();
        break;
    case save_as_command:
        save_as();
        break;
    case import_command:
        import_chosen();
        break;
    case export_command:
        export_chosen();
        break;
    case print_command:
        print();
        break;
    case quit_command:
        // Posted rather than sent, so the key or menu handling returns before the window starts to
        // close.
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        break;
    case undo_command:
        undo();
        break;
    case copy_command:
        copy_schedule();
        break;
    case add_command:
        add_room();
        break;
    case open_row_command:
        if (const std::optional<std::size_t> row = current_row())
            open_row(*row);
        break;
    case edit_room_command:
        edit_room();
        break;
    case duplicate_command:
        duplicate_row();
        break;
    case move_up_command:
        // The step is signed, -1 being towards the first row. Ctrl+Up gets here from the first row
        // too, since only the menu entry is greyed.
        move_row(-1);
        break;
    case move_down_command:
        move_row(1);
        break;
    case remove_command:
        remove_row();
        break;
    case regimes_command:
        show_regimes();
        break;
    case about_command:
        show_about();
        break;
    }
}

} // namespace win_schedule
