#include "form_window.h"

#include "control_text.h"
#include "dpi.h"
#include "form_paint.h"
#include "label_fit.h"
#include "tab_order.h"
#include "utf16.h"

#include <string>
#include <utility>

namespace win {
namespace {

using calc::Control;
using calc::ControlKind;

constexpr wchar_t window_class[] = L"HeatingCalculatorWindow";
constexpr wchar_t panel_class[] = L"HeatingCalculatorPanel";

// Posted when a list has told of the user's choice: the list rewrites its
// text field after its notifications, and the view then shows the model's
// text again.
constexpr UINT resync_message = WM_APP + 1;

// The button that Enter presses wherever the focus is, unless it is on
// another push button.
constexpr std::string_view default_button = "cmdRaschet";

// The window of a list is as high as its field and its drop-down together:
// room for 20 entries before the drop-down scrolls.
constexpr int drop_down_twips = 20 * 255;

constexpr DWORD window_style =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD window_ex_style = 0;

struct ControlStyle {
    const wchar_t *window_class;
    DWORD style;
    DWORD ex_style;
};

DWORD label_alignment(calc::Align align) {
    switch (align) {
    case calc::Align::Center:
        return SS_CENTER;
    case calc::Align::Right:
        return SS_RIGHT;
    case calc::Align::Left:
        break;
    }
    return SS_LEFT;
}

// Labels are static controls; those laid out two lines high wrap their
// captions at blanks. Frames and sketches are panels that the view paints.
ControlStyle style_of(const Control &control) {
    switch (control.kind) {
    case ControlKind::Label:
        if (!wraps(control) && control.align == calc::Align::Left)
            return {L"STATIC", SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0};
        return {L"STATIC", SS_NOPREFIX | label_alignment(control.align), 0};
    case ControlKind::TextBox:
        return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
        return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0};
    case ControlKind::Button:
        return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    case ControlKind::CheckBox:
        // The model flips the tick; the box only shows it.
        return {L"BUTTON", WS_TABSTOP | BS_CHECKBOX, 0};
    case ControlKind::Frame:
        return {panel_class, WS_CLIPCHILDREN, 0};
    case ControlKind::Picture:
        return {panel_class, WS_CLIPCHILDREN, 0};
    case ControlKind::Window:
    case ControlKind::Line:
        break;
    }
    return {nullptr, 0, 0};
}

void register_classes(WNDPROC window_proc, WNDPROC panel_proc) {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.lpfnWndProc = window_proc;
    window.hInstance = instance;
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    // The program's icon, where the program has one.
    window.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    window.lpszClassName = window_class;
    RegisterClassExW(&window);
    WNDCLASSEXW panel = window;
    panel.lpfnWndProc = panel_proc;
    panel.hIcon = nullptr;
    panel.hbrBackground = nullptr;
    panel.lpszClassName = panel_class;
    RegisterClassExW(&panel);
}

// The view of the window a window procedure got a message for.
FormWindow *view_of(HWND hwnd, UINT message, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto *view =
            static_cast<FormWindow *>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        return view;
    }
    return reinterpret_cast<FormWindow *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

bool has_style(HWND hwnd, DWORD style) {
    return (static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & style) == style;
}

// A text is written only where it differs: writing a text box's text tells
// its parent of a change even when nothing changed.
bool set_text(HWND hwnd, const std::wstring &text) {
    if (window_text(hwnd) == text)
        return false;
    SetWindowTextW(hwnd, text.c_str());
    return true;
}

std::vector<std::wstring> entries_of(const Control &control) {
    std::vector<std::wstring> entries;
    entries.reserve(control.entries.size());
    for (const std::string &entry : control.entries)
        entries.push_back(utf16(entry));
    return entries;
}

void sync_list(HWND combo, const Control &control) {
    // While the drop-down is open the user is choosing; the list is synced
    // when it closes.
    if (SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
        return;
    const std::wstring typed = window_text(combo);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::vector<std::wstring> entries = entries_of(control);
    if (list_entries(combo) != entries) {
        SendMessageW(combo, CB_RESETCONTENT, 0, 0);
        for (const std::wstring &entry : entries)
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
    if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != control.index)
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(control.index), 0);
    set_text(combo, utf16(control.text));
    // Choosing the index may have rewritten the field with the very text the
    // user is typing; the caret stays where it was.
    const HWND focus = GetFocus();
    if (focus && IsChild(combo, focus) && window_text(combo) == typed)
        SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

void sync_text_box(HWND edit, const Control &control) {
    if (set_text(edit, utf16(control.text)) && GetFocus() == edit) {
        // A text the program wrote is typed on from its end.
        const auto length = static_cast<WPARAM>(GetWindowTextLengthW(edit));
        SendMessageW(edit, EM_SETSEL, length, static_cast<LPARAM>(length));
    }
}

bool same_line(const Control &a, const Control &b) {
    return a.visible == b.visible && a.place.left == b.place.left && a.place.top == b.place.top &&
           a.place.width == b.place.width && a.place.height == b.place.height;
}

} // namespace

FormWindow::FormWindow(calc::CalculatorWindow &window) : window_(window) {
    register_classes(&FormWindow::window_proc, &FormWindow::panel_proc);
    picture_brush_ = CreateSolidBrush(picture_colour);
    const calc::Form &form = window_.form();
    const Control *frame = form.find("Form1");
    dpi_ = window_dpi();
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    if (frame && frame->place.left != -1 && frame->place.top != -1) {
        x = pixels(frame->place.left);
        y = pixels(frame->place.top);
    }
    const std::wstring caption = frame ? utf16(frame->text) : std::wstring();
    hwnd_ = CreateWindowExW(window_ex_style, window_class, caption.c_str(), window_style, x, y,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
    // The window's own monitor decides its pixels.
    dpi_ = window_dpi(hwnd_);
    fonts_ = std::make_unique<FontSet>(dpi_);
    if (frame) {
        const SIZE size = window_size(window_style, window_ex_style, pixels(frame->place.width),
                                      pixels(frame->place.height), dpi_);
        SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    items_.assign(form.controls().size(), nullptr);
}

// The controls are made once the window has been activated, as the model
// then stands: each text, list and place is written once.
void FormWindow::create_controls() {
    const calc::Form &form = window_.form();
    for (std::size_t i = 0; i < items_.size(); ++i)
        create(i);
    created_ = true;
    stack_controls();
    tab_stops_ = tab_stops(form);
    for (const Control &line : form.controls())
        if (line.kind == ControlKind::Line)
            drawn_lines_.push_back(line);
}

FormWindow::~FormWindow() {
    if (hwnd_)
        DestroyWindow(hwnd_);
    DeleteObject(picture_brush_);
}

int FormWindow::pixels(int twips) const {
    return twips_to_pixels(twips, dpi_);
}

HWND FormWindow::control(std::string_view name) const {
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name)
            return controls[i].kind == ControlKind::Window ? hwnd_ : items_[i];
    return nullptr;
}

std::optional<std::size_t> FormWindow::index_of(HWND hwnd) const {
    if (!hwnd)
        return std::nullopt;
    const int id = GetDlgCtrlID(hwnd) - first_control_id;
    if (id < 0 || static_cast<std::size_t>(id) >= items_.size() ||
        items_[static_cast<std::size_t>(id)] != hwnd)
        return std::nullopt;
    return static_cast<std::size_t>(id);
}

HWND FormWindow::container(const Control &control) {
    const std::string_view name = container_of(window_.form(), control);
    if (name.empty())
        return hwnd_;
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name)
            return create(i);
    return hwnd_;
}

HWND FormWindow::create(std::size_t index) {
    if (items_[index])
        return items_[index];
    const Control &control = window_.form().controls()[index];
    const ControlStyle style = style_of(control);
    if (!style.window_class)
        return nullptr; // the window itself, and lines, which the view draws
    const HWND parent = container(control);
    const int id = first_control_id + static_cast<int>(index);
    const calc::Twips &p = control.place;
    const int height =
        pixels(p.height) + (control.kind == ControlKind::ComboBox ? pixels(drop_down_twips) : 0);
    const HWND hwnd = CreateWindowExW(
        style.ex_style, style.window_class, utf16(control.text).c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | style.style | (control.visible ? WS_VISIBLE : 0),
        pixels(p.left), pixels(p.top), pixels(p.width), height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->font(control.font)), FALSE);
    items_[index] = hwnd;
    return hwnd;
}

// Controls lie over one another as in the window data, a later one over an
// earlier one; labels lie below them all, as drawn on the window itself, so
// that a box covers a label that runs into it.
void FormWindow::stack_controls() {
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (items_[i])
            SetWindowPos(items_[i], controls[i].kind == ControlKind::Label ? HWND_BOTTOM : HWND_TOP,
                         0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The next visible stop after (or before) the focus, round the window.
HWND FormWindow::next_stop(bool backwards) const {
    const HWND focus = GetFocus();
    auto focused = index_of(focus);
    if (!focused && focus)
        focused = index_of(GetParent(focus)); // a list's text field
    const std::size_t count = tab_stops_.size();
    std::size_t at = count; // before the first
    for (std::size_t k = 0; k < count; ++k)
        if (focused && tab_stops_[k] == *focused)
            at = k;
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t k = at == count ? (backwards ? count - step : step - 1)
                                          : (at + (backwards ? count - step : step)) % count;
        const HWND hwnd = items_[tab_stops_[k]];
        if (hwnd && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
            return hwnd;
    }
    return nullptr;
}

// As the dialog manager does: a text box reached by Tab has its text
// selected (a list selects its field's text itself).
void FormWindow::focus_stop(HWND stop) {
    if (!stop)
        return;
    SetFocus(stop);
    if (SendMessageW(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(stop, EM_SETSEL, 0, -1);
}

void FormWindow::show(int show_command) {
    const bool first = !activated_;
    if (first) {
        activated_ = true;
        window_.activate();
        create_controls();
        sync();
    }
    ShowWindow(hwnd_, show_command);
    UpdateWindow(hwnd_);
    // The window opens with the focus on its first stop.
    if (first)
        focus_stop(next_stop(false));
}

bool FormWindow::pre_translate(const MSG &message) {
    if (message.message != WM_KEYDOWN || !hwnd_ ||
        (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)))
        return false;
    if (message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        focus_stop(next_stop(GetKeyState(VK_SHIFT) < 0));
        return true;
    }
    if (message.wParam != VK_RETURN)
        return false;
    const calc::Form &form = window_.form();
    // The focus may be on a list's text field, a window of the list's own.
    HWND focus = message.hwnd;
    auto focused = index_of(focus);
    if (!focused)
        focused = index_of(GetParent(focus));
    if (focused && form.controls()[*focused].kind == ControlKind::ComboBox &&
        SendMessageW(items_[*focused], CB_GETDROPPEDSTATE, 0, 0))
        return false;
    std::string name(default_button);
    if (focused && form.controls()[*focused].kind == ControlKind::Button)
        name = form.controls()[*focused].name;
    const HWND target = control(name);
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        return false;
    handle([&](calc::Form &f) { f.click(name); });
    return true;
}

void FormWindow::command(int id, int code, HWND from) {
    const int index = id - first_control_id;
    if (syncing_ || index < 0 || static_cast<std::size_t>(index) >= items_.size())
        return;
    const Control &control = window_.form().controls()[static_cast<std::size_t>(index)];
    const std::string name = control.name;
    switch (control.kind) {
    case ControlKind::TextBox:
        if (code == EN_CHANGE)
            handle([&](calc::Form &f) { f.set_text(name, utf8(window_text(from))); });
        break;
    case ControlKind::ComboBox:
        if (code == CBN_EDITCHANGE) {
            handle([&](calc::Form &f) { f.set_text(name, utf8(window_text(from))); });
        } else if (code == CBN_SELENDOK) {
            // A choice in the drop-down, by the mouse or the keyboard.
            const auto chosen = SendMessageW(from, CB_GETCURSEL, 0, 0);
            if (chosen >= 0)
                handle([&](calc::Form &f) { f.choose_index(name, static_cast<int>(chosen)); });
            PostMessageW(hwnd_, resync_message, 0, 0);
        } else if (code == CBN_SELCHANGE || code == CBN_CLOSEUP || code == CBN_SELENDCANCEL) {
            PostMessageW(hwnd_, resync_message, 0, 0);
        }
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        if (code == BN_CLICKED)
            handle([&](calc::Form &f) { f.click(name); });
        break;
    default:
        break;
    }
}

void FormWindow::sync() {
    if (!hwnd_ || !created_)
        return;
    const bool nested = syncing_;
    syncing_ = true;
    for (std::size_t i = 0; i < items_.size(); ++i)
        sync_control(i);
    sync_lines();
    syncing_ = nested;
}

void FormWindow::sync_control(std::size_t index) {
    const Control &control = window_.form().controls()[index];
    const HWND hwnd = items_[index];
    switch (control.kind) {
    case ControlKind::Window:
        // The window's place on the screen is the user's once it is open.
        set_text(hwnd_, utf16(control.text));
        return;
    case ControlKind::Line:
        return;
    case ControlKind::TextBox:
        sync_text_box(hwnd, control);
        break;
    case ControlKind::ComboBox:
        sync_list(hwnd, control);
        break;
    case ControlKind::CheckBox:
        set_text(hwnd, utf16(control.text));
        if ((SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) != control.ticked)
            SendMessageW(hwnd, BM_SETCHECK, control.ticked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case ControlKind::Frame:
        if (set_text(hwnd, utf16(control.text)))
            InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case ControlKind::Label:
        set_text(hwnd, utf16(control.text));
        sync_label(index);
        return;
    case ControlKind::Button:
        set_text(hwnd, utf16(control.text));
        break;
    case ControlKind::Picture:
        break;
    }
    sync_place(index);
}

// A label stands at its place, its caption fitted to the room it has.
void FormWindow::sync_label(std::size_t index) {
    const calc::Form &form = window_.form();
    const Control &control = form.controls()[index];
    const HWND label = items_[index];
    const calc::Twips &p = control.place;
    const HDC dc = GetDC(label);
    const FittedCaption fitted =
        fit_caption(dc, *fonts_, control, window_text(label), {pixels(p.width), pixels(p.height)},
                    pixels(free_right(form, control)) - pixels(p.left));
    ReleaseDC(label, dc);
    const HFONT font = fonts_->font(fitted.font);
    if (reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)) != font)
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    sync_place(index, fitted.width);
}

void FormWindow::sync_place(std::size_t index, int width) {
    const Control &control = window_.form().controls()[index];
    const HWND hwnd = items_[index];
    const calc::Twips &p = control.place;
    const RECT wanted{pixels(p.left), pixels(p.top),
                      pixels(p.left) + (width < 0 ? pixels(p.width) : width),
                      pixels(p.top) + pixels(p.height)};
    RECT now{};
    GetWindowRect(hwnd, &now);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT *>(&now), 2);
    // A closed list's window is as high as its field.
    const bool list = control.kind == ControlKind::ComboBox;
    if (now.left != wanted.left || now.top != wanted.top || now.right != wanted.right ||
        (!list && now.bottom != wanted.bottom) || now.bottom == now.top) {
        const int height = pixels(p.height) + (list ? pixels(drop_down_twips) : 0);
        SetWindowPos(hwnd, nullptr, wanted.left, wanted.top, wanted.right - wanted.left, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (has_style(hwnd, WS_VISIBLE) == control.visible)
        return;
    if (!control.visible && (GetFocus() == hwnd || IsChild(hwnd, GetFocus())))
        focus_stop(next_stop(false));
    ShowWindow(hwnd, control.visible ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::sync_lines() {
    std::size_t k = 0;
    for (const Control &line : window_.form().controls()) {
        if (line.kind != ControlKind::Line || k >= drawn_lines_.size())
            continue;
        if (!same_line(line, drawn_lines_[k])) {
            drawn_lines_[k] = line;
            const HWND where = container(line);
            InvalidateRect(where, nullptr, TRUE);
        }
        ++k;
    }
}

void FormWindow::change_dpi(unsigned dpi, const RECT &suggested) {
    dpi_ = dpi;
    auto fonts = std::make_unique<FontSet>(dpi_);
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i])
            SendMessageW(items_[i], WM_SETFONT,
                         reinterpret_cast<WPARAM>(fonts->font(controls[i].font)), TRUE);
    fonts_ = std::move(fonts);
    if (const Control *frame = window_.form().find("Form1")) {
        const SIZE size = window_size(window_style, window_ex_style, pixels(frame->place.width),
                                      pixels(frame->place.height), dpi_);
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    sync();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Labels and the check box take the colour of the frame or sketch they
// stand in.
LRESULT FormWindow::control_colour(HDC dc, HWND child, UINT message, WPARAM w, LPARAM l) {
    const calc::Form &form = window_.form();
    if (const auto index = index_of(child)) {
        const Control &control = form.controls()[*index];
        const Control *parent = form.find(container_of(form, control));
        if (parent &&
            (control.kind == ControlKind::Label || control.kind == ControlKind::CheckBox)) {
            const bool frame = parent->kind == ControlKind::Frame;
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, frame ? GetSysColor(COLOR_INFOBK) : picture_colour);
            return reinterpret_cast<LRESULT>(frame ? GetSysColorBrush(COLOR_INFOBK)
                                                   : picture_brush_);
        }
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

void FormWindow::paint_panel(HWND panel) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(panel, &paint);
    const auto index = index_of(panel);
    if (index) {
        const Control &control = window_.form().controls()[*index];
        RECT client;
        GetClientRect(panel, &client);
        if (control.kind == ControlKind::Frame)
            paint_frame(dc, client, window_text(panel), fonts_->font(control.font), dpi_);
        else
            paint_picture(dc, client, picture_brush_);
        paint_lines(dc, window_.form(), control.name, dpi_);
    }
    EndPaint(panel, &paint);
}

void FormWindow::paint_window() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    paint_lines(dc, window_.form(), "", dpi_);
    EndPaint(hwnd_, &paint);
}

LRESULT FormWindow::window_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
        return 0;
    case WM_CTLCOLORSTATIC:
        return control_colour(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), message, w, l);
    case WM_PAINT:
        paint_window();
        return 0;
    case resync_message:
        sync();
        return 0;
    case WM_ACTIVATE:
        // The focus comes back where it was, after a message box too.
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus))
                focus_before_deactivation_ = focus;
        } else if (focus_before_deactivation_ && IsWindow(focus_before_deactivation_) &&
                   IsWindowVisible(focus_before_deactivation_) && !HIWORD(w)) {
            SetFocus(focus_before_deactivation_);
            return 0;
        }
        break;
    case WM_DPICHANGED:
        change_dpi(HIWORD(w), *reinterpret_cast<const RECT *>(l));
        return 0;
    case WM_DESTROY:
        if (on_destroyed_)
            on_destroyed_();
        return 0;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        items_.assign(items_.size(), nullptr);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT FormWindow::panel_message(HWND panel, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The controls of a frame are the window's.
        return SendMessageW(hwnd_, message, w, l);
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT:
        paint_panel(panel);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(panel, message, w, l);
}

LRESULT CALLBACK FormWindow::window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    FormWindow *view = view_of(hwnd, message, l);
    if (!view || !view->hwnd_)
        return DefWindowProcW(hwnd, message, w, l);
    return view->window_message(message, w, l);
}

LRESULT CALLBACK FormWindow::panel_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    FormWindow *view = view_of(hwnd, message, l);
    if (!view || !view->hwnd_)
        return DefWindowProcW(hwnd, message, w, l);
    return view->panel_message(hwnd, message, w, l);
}

} // namespace win
