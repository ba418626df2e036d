/*
 * Builds the schedule's window, places its controls and routes its messages. A change of the
 * schedule ends in show_schedule, which refills the boxes, the row count and the title and then
 * calls compute_slice; a timer repeats the slices until the lines are ready and show_totals can
 * fill the totals. The list keeps no texts of its own and asks for its cells as it draws. Work
 * that must outlive the message under way goes through later. The layout measures with fonts_, so
 * the font set is made before the controls.
 */
#include "schedule_view.h"

#include "control_text.h"
#include "dpi.h"
#include "program_texts.h"
#include "rooms_list.h"
#include "schedule_table.h"
#include "text_height.h"
#include "utf16.h"
#include "window_class.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace win_schedule {
namespace {

constexpr DWORD window_style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Posted to run what waits for the handling of the message under way
// (later).
constexpr UINT later_message = WM_APP + 1;
constexpr UINT_PTR slice_timer = 1;
// How long one slice of lines may compute: well under what a person
// notices.
constexpr std::chrono::milliseconds slice_budget{15};

// Sizes at 96 DPI.
constexpr int margin = 8;
constexpr int gap = 6;
constexpr int regime_box_width = 64;
constexpr int window_width = 960;
constexpr int window_height = 600;
constexpr int most_total_lines = 8;

// MulDiv rounds to the nearest pixel: a gap of 6 at 120 DPI is 7.5 and becomes 8, a margin of 8 at
// 144 DPI becomes 12.
int scaled(int pixels, unsigned dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

std::wstring title_text() {
    return win::utf16(schedule_gui::program_title);
}

// DT_CALCRECT only measures. The font must be selected first, or the width would be that of the
// DC's default font; the old one goes back before the DC is released.
int text_width(HWND hwnd, HFONT font, const wchar_t *text) {
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    RECT rect{};
    DrawTextW(dc, text, -1, &rect, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return rect.right - rect.left;
}

// A box's text as the schedule holds it; a text the person is typing in
// the box is left alone.
void show_text(HWND box, const std::string &text) {
    // Equal text is not set again, which would move the caret. The handlers that take a box's text
    // clear its modify flag first, so the schedule's own form of the text can then replace what
    // was typed even while the box has the focus.
    const std::wstring shown = win::utf16(text);
    if (win::window_text(box) != shown &&
        !(GetFocus() == box && SendMessageW(box, EM_GETMODIFY, 0, 0)))
        SetWindowTextW(box, shown.c_str());
}

// The labels' dialog item numbers: their texts in the order they stand.
enum LabelId : int {
    object_label_id = 150,
    regime_label_id,
    inlet_label_id,
    outlet_label_id,
    totals_label_id,
};

} // namespace

// The order matters: messages sent during CreateWindowExW find fonts_ still null and get the
// default handling, the fonts follow the DPI of the window once it exists, the controls need the
// fonts, and lay_out and show_schedule need the controls.
ScheduleView::ScheduleView(char separator) : separator_(separator), schedule_(separator) {
    // The program's icon, where the program has one.
    win::register_window_class(schedule_window_class, &ScheduleView::window_proc,
                               LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    const unsigned dpi = win::window_dpi();
    const SIZE size = win::window_size(window_style, 0, scaled(window_width, dpi),
                                       scaled(window_height, dpi), dpi, true);
    hwnd_ = CreateWindowExW(0, schedule_window_class, title_text().c_str(), window_style,
                            CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, make_menu(),
                            GetModuleHandleW(nullptr), this);
    fonts_ = std::make_unique<win::FontSet>(win::window_dpi(hwnd_));
    make_controls();
    lay_out();
    show_schedule();
}

// A question may stand over the calculator window, and both stand over this one, so they go from
// the top down. hwnd_ is null if the person has closed the window already; otherwise it is
// destroyed here, while the members its last messages use are still alive.
ScheduleView::~ScheduleView() {
    dialog_.reset();
    device_.reset();
    if (hwnd_)
        DestroyWindow(hwnd_);
}

void ScheduleView::make_controls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const HFONT font = fonts_->font(calc::default_font);
    // Controls are made with no size, since lay_out places them. For a child window the menu
    // parameter carries the item number that GetDlgItem looks up.
    const auto make = [&](const wchar_t *window_class, const wchar_t *text, DWORD style,
                          DWORD ex_style, int id) {
        const HWND hwnd = CreateWindowExW(
            ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, hwnd_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return hwnd;
    };
    // Each label right before its box, so that its letter takes the focus
    // to the box.
    constexpr DWORD box = WS_TABSTOP | ES_AUTOHSCROLL;
    make(L"STATIC", L"О&бъект:", SS_LEFT, 0, object_label_id);
    make(L"EDIT", L"", box, WS_EX_CLIENTEDGE, object_id);
    make(L"STATIC", L"Теплоноситель:", SS_LEFT | SS_NOPREFIX, 0, regime_label_id);
    make(L"STATIC", L"на &входе, °С:", SS_LEFT, 0, inlet_label_id);
    make(L"EDIT", L"", box, WS_EX_CLIENTEDGE, inlet_id);
    make(L"STATIC", L"на в&ыходе, °С:", SS_LEFT, 0, outlet_label_id);
    make(L"EDIT", L"", box, WS_EX_CLIENTEDGE, outlet_id);
    // With LVS_OWNERDATA the list knows only how many rows there are; their texts come from the
    // schedule through LVN_GETDISPINFOW, so a changed line needs just a repaint.
    rooms_ = make(WC_LISTVIEWW, L"",
                  WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                  WS_EX_CLIENTEDGE, rooms_id);
    SetWindowTextW(rooms_, L"Помещения");
    set_up_rooms_list(rooms_);
    const HWND heading = make(L"STATIC", L"Итого", SS_LEFT | SS_NOPREFIX, 0, totals_label_id);
    SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->font(calc::bold_8)), FALSE);
    make(L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, 0,
         totals_id);
    make(STATUSCLASSNAMEW, L"", 0, 0, status_id);
}

// The boxes at the top, the table taking the room there is, the totals and
// the status line under it.
void ScheduleView::lay_out() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    const unsigned dpi = fonts_->dpi();
    const HFONT font = fonts_->font(calc::default_font);
    const int m = scaled(margin, dpi);
    const int g = scaled(gap, dpi);
    const int line = win::text_height(hwnd_, font);
    const int box_height = line + scaled(8, dpi);
    // The wider of the two labels sets the column, so that the name's box and the regime's row
    // start at the same x.
    const int label_column =
        std::max(text_width(hwnd_, font, L"Объект:"), text_width(hwnd_, font, L"Теплоноситель:")) +
        g;
    // In a small window the subtractions below can go under zero; such a control gets size 0.
    const auto place = [&](int id, int x, int y, int width, int height) {
        MoveWindow(GetDlgItem(hwnd_, id), x, y, std::max(width, 0), std::max(height, 0), TRUE);
    };
    // Centres a label on its box: with a 16 pixel line at 96 DPI the box is 24 high and the label
    // starts 4 lower.
    const int label_offset = (box_height - line) / 2;
    int y = m;
    place(object_label_id, m, y + label_offset, label_column, line);
    place(object_id, m + label_column, y, client.right - 2 * m - label_column, box_height);
    y += box_height + g;
    place(regime_label_id, m, y + label_offset, label_column, line);
    int x = m + label_column;
    const int inlet_label = text_width(hwnd_, font, L"на входе, °С:") + g;
    place(inlet_label_id, x, y + label_offset, inlet_label, line);
    x += inlet_label;
    place(inlet_id, x, y, scaled(regime_box_width, dpi), box_height);
    x += scaled(regime_box_width, dpi) + 2 * g;
    const int outlet_label = text_width(hwnd_, font, L"на выходе, °С:") + g;
    place(outlet_label_id, x, y + label_offset, outlet_label, line);
    x += outlet_label;
    place(outlet_id, x, y, scaled(regime_box_width, dpi), box_height);
    y += box_height + g;

    const HWND status = control(status_id);
    // The status bar places itself along the bottom edge when it gets WM_SIZE, so its height is
    // read only after that.
    SendMessageW(status, WM_SIZE, 0, 0);
    RECT status_rect{};
    GetWindowRect(status, &status_rect);
    const int bottom = client.bottom - (status_rect.bottom - status_rect.top) - m;
    // An empty box counts as one line; past most_total_lines the box stops growing and the rest is
    // scrolled to.
    const int total_lines =
        std::clamp(static_cast<int>(SendMessageW(control(totals_id), EM_GETLINECOUNT, 0, 0)), 1,
                   most_total_lines);
    const int totals_height = total_lines * line + scaled(4, dpi);
    // From here the places are reckoned upwards from the status bar, and the table gets what is
    // left. With a 16 pixel line at 96 DPI and three lines of totals, the totals are 52 high, the
    // heading starts 18 above them and the table ends 6 above the heading.
    const int totals_top = bottom - totals_height;
    const int heading_top = totals_top - line - scaled(2, dpi);
    place(rooms_id, m, y, client.right - 2 * m, heading_top - g - y);
    place(totals_label_id, m, heading_top, client.right - 2 * m, line);
    place(totals_id, m, totals_top, client.right - 2 * m, totals_height);
}

void ScheduleView::change_dpi(unsigned dpi, const RECT &suggested) {
    // The old fonts live until the end of this method, because the controls go on using them until
    // each has been given its new one. fonts_ is changed first, as the resize below calls lay_out,
    // which measures with it.
    std::unique_ptr<win::FontSet> old = std::exchange(fonts_, std::make_unique<win::FontSet>(dpi));
    for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const bool bold = GetDlgCtrlID(child) == totals_label_id;
        SendMessageW(
            child, WM_SETFONT,
            reinterpret_cast<WPARAM>(fonts_->font(bold ? calc::bold_8 : calc::default_font)),
            FALSE);
    }
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    fit_rooms_columns(rooms_, schedule_, dpi);
    // Needed even after SetWindowPos, which sends WM_SIZE only if the size really changes.
    lay_out();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ScheduleView::show(int show_command) {
    ShowWindow(hwnd_, show_command);
    UpdateWindow(hwnd_);
    SetFocus(rooms_);
}

// Everything from the schedule: the boxes, the table's rows, the title and
// the commands; then the lines not computed yet, a slice at once and the
// rest a slice at a time.
void ScheduleView::show_schedule() {
    show_text(control(object_id), schedule_.object_name());
    show_text(control(inlet_id), schedule_.regime().inlet);
    show_text(control(outlet_id), schedule_.regime().outlet);
    const auto count = static_cast<int>(schedule_.size());
    // An unchanged count is left alone, and LVSICF_NOSCROLL keeps the scroll position when it does
    // change. Rows whose content alone changed are redrawn by the invalidation.
    if (ListView_GetItemCount(rooms_) != count)
        ListView_SetItemCountEx(rooms_, count, LVSICF_NOSCROLL);
    InvalidateRect(rooms_, nullptr, FALSE);
    show_title();
    // Cleared before compute_slice, which may finish at once and fills the totals only while this
    // is false; the other way round they would stay blank.
    totals_shown_ = false;
    SetWindowTextW(control(totals_id), L"");
    compute_slice();
    enable_commands();
}

// Runs from show_schedule and from the timer. computing_ is true exactly while the timer is set,
// so a change made during the computing goes on with the same timer instead of starting another.
void ScheduleView::compute_slice() {
    const bool done = schedule_.compute_lines(slice_budget);
    InvalidateRect(rooms_, nullptr, FALSE);
    if (!done) {
        if (!computing_)
            SetTimer(hwnd_, slice_timer, USER_TIMER_MINIMUM, nullptr);
        computing_ = true;
        show_progress();
        return;
    }
    if (computing_)
        KillTimer(hwnd_, slice_timer);
    computing_ = false;
    show_progress();
    // A timer message already queued when the timer is killed still arrives; it finds the totals
    // shown and does not build them again.
    if (!totals_shown_)
        show_totals();
}

void ScheduleView::show_progress() {
    std::wstring text;
    if (computing_) {
        // With 3 of 12 lines ready the status reads «Расчёт помещений: 3 из 12»; once nothing is
        // being computed, the empty text clears it.
        std::size_t ready = 0;
        for (std::size_t i = 0; i < schedule_.size(); ++i)
            ready += schedule_.line_ready(i) ? 1U : 0U;
        text = L"Расчёт помещений: " + std::to_wstring(ready) + L" из " +
               std::to_wstring(schedule_.size());
    }
    SendMessageW(control(status_id), SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Every line is ready: the totals cost nothing more, and the columns fit
// their texts.
void ScheduleView::show_totals() {
    totals_shown_ = true;
    std::wstring text;
    // A multiline edit box breaks lines only at CR LF, put between the lines and not after the
    // last, which would add an empty one to the height.
    for (const std::string &line : schedule::totals_lines(schedule_))
        text += (text.empty() ? L"" : L"\r\n") + win::utf16(line);
    SetWindowTextW(control(totals_id), text.c_str());
    fit_rooms_columns(rooms_, schedule_, fonts_->dpi());
    // The height of the totals depends on their line count, so the layout follows the new text.
    lay_out();
}

// A new schedule with unsaved changes is «Без имени*» before the dash and the program's title.
void ScheduleView::show_title() {
    const std::wstring name = file_.empty() ? L"Без имени" : file_.filename().wstring();
    const std::wstring title = name + (modified() ? L"*" : L"") + L" — " + title_text();
    if (win::window_text(hwnd_) != title)
        SetWindowTextW(hwnd_, title.c_str());
}

// The list keeps its own count until show_schedule sets it, so a selected row past the schedule's
// end counts as none.
std::optional<std::size_t> ScheduleView::current_row() const {
    const int row = ListView_GetNextItem(rooms_, -1, LVNI_SELECTED);
    if (row < 0 || static_cast<std::size_t>(row) >= schedule_.size())
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

void ScheduleView::select_row(std::size_t row) {
    const int item = static_cast<int>(row);
    // Item -1 stands for all rows: the old selection and focus are cleared before the new row gets
    // them. A row just added can be selected only after show_schedule has raised the list's count.
    ListView_SetItemState(rooms_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(rooms_, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(rooms_, item, FALSE);
    enable_commands();
}

// The callbacks of dialog_ and device_ destroy the very window that calls them. Queued here, that
// happens from a fresh message, after the caller has returned.
void ScheduleView::later(std::function<void()> then) {
    waiting_.push_back(std::move(then));
    PostMessageW(hwnd_, later_message, 0, 0);
}

// The box belongs to the calculator window if one is up, so that it stands in front of it and
// blocks it.
void ScheduleView::tell(const std::string &text) const {
    const HWND over = device_ && device_->handle() ? device_->handle() : hwnd_;
    MessageBoxW(over, win::utf16(text).c_str(), title_text().c_str(), MB_OK | MB_ICONWARNING);
}

void ScheduleView::dispatch(MSG &message) {
    // The question comes first because it may have been asked over the calculator window. A
    // message one of them has handled must not be dispatched a second time.
    if (dialog_ && dialog_->dispatch(message))
        return;
    if (device_ && device_->dispatch(message))
        return;
    if (!dialog_ && !device_ && schedule_key(message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

LRESULT ScheduleView::notified(NMHDR &header) {
    if (header.hwndFrom != rooms_)
        return 0;
    switch (header.code) {
    case LVN_GETDISPINFOW:
        give_cell(reinterpret_cast<NMLVDISPINFOW &>(header).item, schedule_);
        return 0;
    case NM_CUSTOMDRAW:
        // The list reads this result to learn which further drawing steps to report, so it has to
        // be returned as it is.
        return draw_cell(reinterpret_cast<NMLVCUSTOMDRAW &>(header), schedule_, fonts_->dpi());
    case LVN_ITEMCHANGED:
        enable_commands();
        return 0;
    case NM_DBLCLK: {
        const int item = reinterpret_cast<const NMITEMACTIVATE &>(header).iItem;
        // A double click below the last row gives item -1.
        if (item >= 0)
            open_row(static_cast<std::size_t>(item));
        return 0;
    }
    default:
        return 0;
    }
}

LRESULT ScheduleView::window_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        // A menu choice has no control handle and a zero high word; notifications of the controls
        // carry their handle in l and go to the other branch.
        if (l == 0 && HIWORD(w) == 0) {
            run(static_cast<Command>(LOWORD(w)));
        } else if (HIWORD(w) == EN_KILLFOCUS) {
            // Leaving a box is what hands its text to the schedule. A menu command can come while
            // the focus is still in the box, which is why print takes the name itself.
            if (LOWORD(w) == object_id)
                object_name_edited();
            else if (LOWORD(w) == inlet_id || LOWORD(w) == outlet_id)
                regime_edited();
        }
        return 0;
    case WM_NOTIFY:
        return notified(*reinterpret_cast<NMHDR *>(l));
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(w) == rooms_) {
            show_rows_menu(l);
            return 0;
        }
        break;
    case WM_TIMER:
        if (w == slice_timer)
            compute_slice();
        return 0;
    case later_message: {
        // The list is emptied before it is run, so a function may call later again without
        // changing the vector being walked. After two calls of later the first message runs both
        // functions and the second finds nothing.
        std::vector<std::function<void()>> waiting = std::exchange(waiting_, {});
        for (const auto &then : waiting)
            then();
        return 0;
    }
    case WM_SIZE:
        lay_out();
        return 0;
    case WM_GETMINMAXINFO: {
        auto *sizes = reinterpret_cast<MINMAXINFO *>(l);
        sizes->ptMinTrackSize = {scaled(480, fonts_->dpi()), scaled(320, fonts_->dpi())};
        return 0;
    }
    case WM_DPICHANGED:
        change_dpi(HIWORD(w), *reinterpret_cast<const RECT *>(l));
        return 0;
    case WM_ACTIVATE:
        // The focus comes back where it was, after a window over this one
        // too; the table has it at first.
        if (LOWORD(w) == WA_INACTIVE) {
            // GetFocus may name a window outside this one or none; the last control remembered is
            // then kept.
            if (const HWND focus = GetFocus(); focus && IsChild(hwnd_, focus))
                focus_before_deactivation_ = focus;
        } else if (!HIWORD(w)) {
            // Reached only if the window is not minimized. Returning without DefWindowProcW
            // matters, as that would put the focus on the frame instead.
            const HWND focus = focus_before_deactivation_ && IsWindow(focus_before_deactivation_)
                                   ? focus_before_deactivation_
                                   : rooms_;
            SetFocus(focus);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (device_ || dialog_)
            return 0; // what is open over the window is closed first
        // Changes the person chooses to keep leave the window open.
        if (may_discard_changes())
            DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd_, slice_timer);
        if (on_destroyed_)
            on_destroyed_();
        return 0;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT CALLBACK ScheduleView::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    // The constructor passes this as the creation parameter. hwnd_ is set here already, before
    // CreateWindowExW returns it.
    if (message == WM_NCCREATE) {
        auto *view =
            static_cast<ScheduleView *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        view->hwnd_ = hwnd;
    }
    auto *view = reinterpret_cast<ScheduleView *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, come before WM_NCCREATE has stored the pointer, and
    // others before the constructor has made fonts_, which the layout and the sizes need. They get
    // the default handling.
    if (!view || !view->hwnd_ || !view->fonts_)
        return DefWindowProcW(hwnd, message, w, l);
    return view->window_message(message, w, l);
}

} // namespace win_schedule
