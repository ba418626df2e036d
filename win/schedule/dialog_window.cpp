/*
 * Builds a small form from a DialogLayout, disables the owner and gives the answer to a callback
 * instead of returning it. The constructor creates the window, then its fonts, then the controls,
 * since each needs the one before. Keys come in through dispatch(), which turns them into
 * WM_COMMAND messages; those and WM_CLOSE end in finish(). There the answer is read, the window
 * destroyed and the callback run. A null hwnd_ marks a dialog that is over, or whose window was
 * never made.
 */
#include "dialog_window.h"

#include "dpi.h"
#include "window_class.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace win_schedule {
namespace {

constexpr DWORD window_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD window_ex_style = WS_EX_DLGMODALFRAME;

// Sizes at 96 DPI.
constexpr int margin = 11;
constexpr int gap = 7;
constexpr int box_width = 260;
constexpr int button_width = 96;
constexpr int button_height = 25;
constexpr int list_rows = 6;

// MulDiv rounds to the nearest pixel: 7 at 120 DPI is 8.75 and gives 9.
int scaled(int pixels, unsigned dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

// DT_CALCRECT measures without drawing. An empty text is measured as a space, so that it still has
// the height of a line. The & before a label's letter adds no width, as DrawTextW takes it for a
// prefix.
SIZE text_size(HWND hwnd, HFONT font, const std::wstring &text) {
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT rect{0, 0, 0, 0};
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Centred over the owner, inside the owner's monitor.
POINT place_over(HWND owner, SIZE size) {
    RECT over{};
    GetWindowRect(owner, &over);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &work = monitor.rcWork;
    // The size is passed in because the window is still 0 by 0 when this is worked out. An owner
    // from 100 to 900 and a width of 300 give 100 + (800 - 300) / 2 = 350, then held inside the
    // work area.
    const LONG left = std::clamp(over.left + (over.right - over.left - size.cx) / 2, work.left,
                                 std::max(work.right - size.cx, work.left));
    const LONG top = std::clamp(over.top + (over.bottom - over.top - size.cy) / 2, work.top,
                                std::max(work.bottom - size.cy, work.top));
    return {left, top};
}

} // namespace

DialogWindow::DialogWindow(HWND owner, const DialogLayout &layout, Done done)
    : owner_(owner), done_(std::move(done)) {
    win::register_window_class(dialog_window_class, &DialogWindow::window_proc);
    hwnd_ =
        CreateWindowExW(window_ex_style, dialog_window_class, layout.title.c_str(), window_style, 0,
                        0, 0, 0, owner, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_)
        return;
    fonts_ = std::make_unique<win::FontSet>(win::window_dpi(hwnd_));
    make_controls(layout);
    EnableWindow(owner_, FALSE);
    ShowWindow(hwnd_, SW_SHOW);
    // The first box with its text selected, or the list.
    const HWND first = boxes_.empty() ? list_ : boxes_.front();
    SetFocus(first);
    if (!boxes_.empty())
        SendMessageW(first, EM_SETSEL, 0, -1);
}

DialogWindow::~DialogWindow() {
    if (hwnd_) {
        // Reached with a window only when the dialog is dropped before finish() ran; the owner is
        // enabled here too, but done_ is not called.
        EnableWindow(owner_, TRUE);
        DestroyWindow(hwnd_);
    }
}

// Makes a control of no size, which the caller then moves into place. For a child window the menu
// argument carries the item number. The font comes from fonts_, which therefore has to exist
// before the first call.
HWND DialogWindow::child(const wchar_t *window_class, const std::wstring &text, DWORD style,
                         DWORD ex_style, int id) {
    const HWND hwnd = CreateWindowExW(
        ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->font(calc::default_font)),
                 FALSE);
    return hwnd;
}

// The labels in a column before their boxes; the list under its label; the
// buttons at the bottom right. Each label comes right before its box, so
// that its letter takes the focus to the box.
void DialogWindow::make_controls(const DialogLayout &layout) {
    const unsigned dpi = fonts_->dpi();
    const HFONT font = fonts_->font(calc::default_font);
    const int m = scaled(margin, dpi);
    const int g = scaled(gap, dpi);
    const int line = text_size(hwnd_, font, L"Ay").cy;
    const int box_height = line + scaled(8, dpi);
    int label_width = 0;
    for (const DialogLayout::Box &box : layout.boxes)
        label_width = std::max<int>(label_width, text_size(hwnd_, font, box.label).cx);
    // Wide enough for the labels with their boxes and for the two buttons. At 96 DPI a widest
    // label of 100 gives 100 + 7 + 260 = 367, against 2 * 96 + 7 = 199 for the buttons.
    const int width =
        std::max(label_width + g + scaled(box_width, dpi), 2 * scaled(button_width, dpi) + g);
    int y = m;
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const HWND label = child(L"STATIC", layout.boxes[i].label, SS_LEFT, 0, 0);
        // Centres the label on its box: with a line of 16 at 96 DPI the box is 24 high and the
        // label sits 4 lower.
        MoveWindow(label, m, y + (box_height - line) / 2, label_width, line, FALSE);
        const HWND box = child(L"EDIT", layout.boxes[i].text, WS_TABSTOP | ES_AUTOHSCROLL,
                               WS_EX_CLIENTEDGE, first_box_id + static_cast<int>(i));
        MoveWindow(box, m + label_width + g, y, width - label_width - g, box_height, FALSE);
        boxes_.push_back(box);
        y += box_height + g;
    }
    if (!layout.entries.empty()) {
        const HWND label = child(L"STATIC", layout.list_label, SS_LEFT, 0, 0);
        MoveWindow(label, m, y, width, line, FALSE);
        y += line + scaled(3, dpi);
        list_ = child(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                      WS_EX_CLIENTEDGE, list_id);
        int widest = 0;
        for (const std::wstring &entry : layout.entries) {
            SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
            widest = std::max<int>(widest, text_size(hwnd_, font, entry).cx);
        }
        SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(layout.chosen), 0);
        const auto item = static_cast<int>(SendMessageW(list_, LB_GETITEMHEIGHT, 0, 0));
        const int list_height = item * list_rows + 2 * GetSystemMetrics(SM_CYEDGE);
        // A long entry may make the list wider than the boxes: at 96 DPI a widest entry of 400
        // gives 432.
        MoveWindow(list_, m, y, std::max(width, widest + scaled(32, dpi)), list_height, FALSE);
        y += list_height + g;
    }
    RECT list_rect{};
    if (list_)
        GetWindowRect(list_, &list_rect);
    // The buttons line up with the right edge of the list when it is the wider. Without a list the
    // rectangle is all zeros and width stands. With 432 at 96 DPI, the taking button starts at 11
    // + 432 - 192 - 7 = 244 and the cancelling one at 347.
    const int inner = std::max<int>(width, list_rect.right - list_rect.left);
    const int bw = scaled(button_width, dpi);
    const int bh = scaled(button_height, dpi);
    const HWND take = child(L"BUTTON", layout.take, WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDOK);
    const HWND cancel = child(L"BUTTON", layout.cancel, WS_TABSTOP | BS_PUSHBUTTON, 0, IDCANCEL);
    MoveWindow(take, m + inner - 2 * bw - g, y, bw, bh, FALSE);
    MoveWindow(cancel, m + inner - bw, y, bw, bh, FALSE);
    y += bh + m;
    const SIZE size = win::window_size(window_style, window_ex_style, inner + 2 * m, y, dpi);
    const POINT at = place_over(owner_, size);
    SetWindowPos(hwnd_, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool DialogWindow::dispatch(MSG &message) {
    // Messages of other windows are turned away before IsDialogMessageW sees them. A false result
    // leaves the message to the caller's loop.
    return hwnd_ && (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd)) &&
           IsDialogMessageW(hwnd_, &message);
}

// The owner comes back before the window goes, so that it is the one
// activated then.
void DialogWindow::finish(bool taken) {
    // The controls are read first, while they still exist. hwnd_ is cleared before DestroyWindow,
    // so that messages sent during the destruction go to the default procedure and the destructor
    // does not destroy the window a second time. done_ comes last.
    std::optional<DialogAnswer> answer;
    if (taken) {
        answer.emplace();
        for (const HWND box : boxes_) {
            const int length = GetWindowTextLengthW(box);
            // One character more than the text, for the zero that GetWindowTextW writes, cut off
            // again below: "abc" takes a buffer of 4 and ends as 3, an empty box takes 1 and ends
            // as 0.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            GetWindowTextW(box, text.data(), length + 1);
            text.resize(static_cast<std::size_t>(length));
            answer->texts.push_back(std::move(text));
        }
        // LB_GETCURSEL gives LB_ERR, which is -1, when nothing is chosen, the same value
        // DialogAnswer uses for none.
        if (list_)
            answer->chosen = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
    }
    const HWND gone = std::exchange(hwnd_, nullptr);
    EnableWindow(owner_, TRUE);
    DestroyWindow(gone);
    SetActiveWindow(owner_);
    if (done_)
        done_(std::move(answer));
}

LRESULT DialogWindow::window_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case DM_GETDEFID:
        // IsDialogMessageW asks for the default button when Enter is pressed; this window has a
        // class of its own, so it answers itself.
        return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_COMMAND:
        // Escape arrives here as IDCANCEL too, sent by IsDialogMessageW. A double click on an
        // entry counts as the taking button.
        if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)
            finish(LOWORD(w) == IDOK);
        else if (LOWORD(w) == list_id && HIWORD(w) == LBN_DBLCLK)
            finish(true);
        return 0;
    // The default procedure is not called, as it would destroy the window itself; finish() has
    // already done that.
    case WM_CLOSE:
        finish(false);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT CALLBACK DialogWindow::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto *dialog = win::window_keeper<DialogWindow>(hwnd, message, l);
    // hwnd_ is null while CreateWindowExW is still running and again once finish() has begun to
    // destroy the window; messages in both spans get the default handling.
    if (!dialog || !dialog->hwnd_)
        return DefWindowProcW(hwnd, message, w, l);
    return dialog->window_message(message, w, l);
}

} // namespace win_schedule
