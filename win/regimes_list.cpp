/*
 * Runs a modal table window without the system's dialog functions. The constructor makes a hidden
 * window of no size; a derived table then adds the list and buttons, fills the rows, places
 * everything and calls run. run disables the owner and pumps messages until a command or the close
 * button sets done_, then enables the owner and destroys the window. Messages reach the object
 * through the pointer kept in the window's user data, which is cleared before the window is
 * destroyed.
 */
#include "regimes_list.h"

#include "dpi.h"
#include "sheet_clipboard.h"
#include "window_class.h"
#include "window_fit.h"

#include <commctrl.h>

namespace win {
namespace {

constexpr DWORD window_ex_style = WS_EX_DLGMODALFRAME;
constexpr DWORD list_styles = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_LABELTIP;

// Covers both ways to widen a column by its header edge, dragging and double-clicking. Index 0 is
// the hidden naming column, so the caller asks this only when there is one.
bool drags_naming_column(const NMHDR &notice) {
    if (notice.code != HDN_BEGINTRACKW && notice.code != HDN_DIVIDERDBLCLICKW)
        return false;
    return reinterpret_cast<const NMHEADERW &>(notice).iItem < 1;
}

} // namespace

RegimesList::RegimesList(HWND owner, const Frame &frame, HFONT font, unsigned dpi)
    : owner_(owner), frame_(frame), font_(font), dpi_(dpi) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    register_window_class(frame.window_class, &RegimesList::window_proc);
    // The object goes along as the creation parameter so that window_proc can find it. Messages
    // already arrive during this call, when the list and buttons are still null.
    window_ = CreateWindowExW(window_ex_style, frame.window_class, frame.title, frame.style, 0, 0,
                              0, 0, owner, nullptr, GetModuleHandleW(nullptr), this);
}

RegimesList::~RegimesList() {
    destroy();
}

// The window forgets its keeper before it goes: its last messages come
// while the keeper is being taken apart.
void RegimesList::destroy() {
    if (!window_)
        return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
    window_ = nullptr;
}

HWND RegimesList::child(const wchar_t *window_class, const std::wstring &text, DWORD style,
                        DWORD ex_style, int id) const {
    // For a child window the menu argument carries the control's id, which comes back in
    // WM_COMMAND.
    const HWND hwnd = CreateWindowExW(
        ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return hwnd;
}

void RegimesList::make_list(const std::vector<RegimesColumn> &columns, bool naming_column) {
    naming_column_ = naming_column;
    // The controls are created in the order Tab visits them: list, copy, close.
    list_ = child(WC_LISTVIEWW, L"",
                  WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                  WS_EX_CLIENTEDGE, frame_.list_id);
    ListView_SetExtendedListViewStyle(list_, list_styles | frame_.more_list_styles);
    add_columns(columns);
    copy_ = child(L"BUTTON", L"Копировать", WS_TABSTOP | BS_PUSHBUTTON, 0, frame_.copy_id);
    // With IDCANCEL as its id, the button sends the same command that Escape produces.
    close_ = child(L"BUTTON", L"Закрыть", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDCANCEL);
}

void RegimesList::add_columns(const std::vector<RegimesColumn> &columns) const {
    if (naming_column_) {
        LVCOLUMNW naming{};
        // Only the width is marked valid and it is zero, which hides the column while its cells
        // still hold text.
        naming.mask = LVCF_WIDTH;
        ListView_InsertColumn(list_, 0, &naming);
    }
    const HWND header = ListView_GetHeader(list_);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // With a naming column, title 0 goes to list column 1; without one, to column 0.
        const int at = first_column() + static_cast<int>(c);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT;
        column.fmt = columns[c].centred_cells ? LVCFMT_CENTER : LVCFMT_LEFT;
        column.pszText = const_cast<wchar_t *>(columns[c].title.c_str());
        ListView_InsertColumn(list_, at, &column);
        if (!columns[c].centred_title)
            continue;
        HDITEMW title{};
        title.mask = HDI_FORMAT;
        // This replaces the header item's whole format, so HDF_STRING has to be given again or the
        // title would not be drawn.
        title.fmt = HDF_CENTER | HDF_STRING;
        Header_SetItem(header, at, &title);
    }
}

// Cell 0 creates the list item and the later cells fill its subitems, so the order matters. Rows
// should be added from 0 upwards, because an index past the end is only appended. An empty cells
// adds no row.
void RegimesList::add_row(std::size_t row, const std::vector<std::wstring> &cells) const {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        auto *text = const_cast<wchar_t *>(cells[c].c_str());
        if (c == 0) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.pszText = text;
            ListView_InsertItem(list_, &item);
        } else {
            ListView_SetItemText(list_, static_cast<int>(row), static_cast<int>(c), text);
        }
    }
}

int RegimesList::scaled(int pixels) const {
    // MulDiv rounds to the nearest pixel: 25 at 120 DPI is 31.25, giving 31.
    return MulDiv(pixels, static_cast<int>(dpi_), 96);
}

view_geometry::PixelRect RegimesList::work() const {
    return work_area(MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY));
}

// Works from the right edge leftwards. At 96 DPI with right at 400, the close button starts at 300
// and the copy button at 400 - 200 - 8 = 192.
void RegimesList::place_buttons(int right, int top, bool repaint) const {
    const int bw = scaled(button_width);
    const int bh = scaled(button_height);
    MoveWindow(close_, right - bw, top, bw, bh, repaint);
    MoveWindow(copy_, right - 2 * bw - scaled(gap), top, bw, bh, repaint);
}

void RegimesList::place_window(int client_width, int client_height) const {
    const SIZE size = window_size(frame_.style, window_ex_style, client_width, client_height, dpi_);
    RECT over{};
    GetWindowRect(owner_, &over);
    // Centres first, then keeps the result on the monitor. An owner from 100 to 900 and a window
    // 600 wide give a left edge of 100 + (800 - 600) / 2 = 200.
    const view_geometry::PixelPoint place =
        view_geometry::window_place({over.left + (over.right - over.left - size.cx) / 2,
                                     over.top + (over.bottom - over.top - size.cy) / 2},
                                    size.cx, size.cy, work());
    SetWindowPos(window_, nullptr, place.left, place.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The owner owns what is copied: the table's window goes before the
// clipboard's data would be asked for.
void RegimesList::copy() const {
    const Copied table = copied();
    put_on_clipboard(GetWindow(window_, GW_OWNER), table.text, table.html);
}

std::optional<LRESULT> RegimesList::notified(NMHDR &) {
    return std::nullopt;
}

// Serves one showing per object: done_ is never reset and the window is gone on return, so
// handle() is then nullptr.
void RegimesList::run(HWND focus) {
    EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetFocus(focus);
    MSG message;
    bool quit = false;
    while (!done_) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        // Gives the window a dialog's keyboard handling, such as Tab between controls and Escape
        // as IDCANCEL. Messages it has handled must not be dispatched again.
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    EnableWindow(owner_, TRUE);
    destroy();
    SetActiveWindow(owner_);
    // This loop has swallowed the WM_QUIT, so it is posted again with the same exit code for the
    // loop outside to end too.
    if (quit)
        PostQuitMessage(static_cast<int>(message.wParam));
}

LRESULT CALLBACK RegimesList::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto *self = window_keeper<RegimesList>(hwnd, message, l);
    if (!self)
        return DefWindowProcW(hwnd, message, w, l);
    return self->window_message(hwnd, message, w, l);
}

LRESULT RegimesList::window_message(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        // IDOK has no button here, but Enter can arrive as that command.
        if (LOWORD(w) == frame_.copy_id)
            copy();
        else if (LOWORD(w) == IDCANCEL || LOWORD(w) == IDOK)
            done_ = true;
        return 0;
    case WM_NOTIFY: {
        auto &notice = *reinterpret_cast<NMHDR *>(l);
        // TRUE refuses the drag. The test comes before notified, so a derived table does not see
        // these notices.
        if (naming_column_ && drags_naming_column(notice))
            return TRUE;
        if (const std::optional<LRESULT> answer = notified(notice))
            return *answer;
        break;
    }
    case WM_SIZE:
        // Sizes can change before make_list has run, when there is nothing to lay out yet.
        if (list_)
            resized();
        return 0;
    case WM_CLOSE:
        // Only ends the loop in run. The default handling would destroy the window at once, while
        // the owner is still disabled.
        done_ = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

} // namespace win
