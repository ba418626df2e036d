#include "form_window.h"

#include "caption_fit.h"
#include "caption_measure.h"
#include "control_text.h"
#include "dpi.h"
#include "form_paint.h"
#include "frames.h"
#include "stacking.h"
#include "utf16.h"
#include "window_fit.h"
#include "window_place.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace win {
namespace {

using calc::Control;
using calc::ControlKind;
using view_geometry::SystemColour;

constexpr wchar_t window_class[] = L"HeatingCalculatorWindow";
constexpr wchar_t panel_class[] = L"HeatingCalculatorPanel";

// Posted when a list has told of the user's choice: the list rewrites its
// text field after its notifications, and the view then shows the model's
// text again.
constexpr UINT resync_message = WM_APP + 1;

// A list's drop-down has room for 20 entries before it scrolls. The list's
// window is as high as its field: the drop-down takes its height from the
// number of entries it shows (a list whose window held its drop-down too
// would have its drop-down window sized several times while it is made).
constexpr WPARAM drop_down_entries = 20;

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
        if (!view_geometry::wraps_caption(control.place) && control.align == calc::Align::Left)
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
    case ControlKind::Picture:
        return {panel_class, WS_CLIPCHILDREN, 0};
    case ControlKind::Window:
    case ControlKind::Line:
        break;
    }
    return {nullptr, 0, 0};
}

bool holds_controls(ControlKind kind) {
    return kind == ControlKind::Frame || kind == ControlKind::Picture;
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
    // The program's icon, where the program has one.
    window.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    window.lpszClassName = window_class;
    RegisterClassExW(&window);
    WNDCLASSEXW panel = window;
    panel.lpfnWndProc = panel_proc;
    panel.hIcon = nullptr;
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

// How many frames the control stands in, one inside the other.
int frame_depth(const calc::Form &form, const Control &control) {
    int depth = 0;
    for (const Control *c = view_geometry::frame_control(form, control); c;
         c = view_geometry::frame_control(form, *c))
        ++depth;
    return depth;
}

// The frame or picture the control stands in, or the window.
const Control &container_control(const calc::Form &form, const Control &control) {
    const Control *frame = view_geometry::frame_control(form, control);
    return frame ? *frame : form.at(form.window_name());
}

bool same_line(const Control &a, const Control &b) {
    return a.visible == b.visible && a.place == b.place;
}

} // namespace

FormWindow::FormWindow(calc::CalculatorWindow &window, HWND owner)
    : window_(window), scale_(window_dpi()) {
    register_classes(&FormWindow::window_proc, &FormWindow::panel_proc);
    const calc::Form &form = window_.form();
    const Control &frame = form.at(form.window_name());
    const std::wstring caption = utf16(frame.text);
    dpi_ = window_dpi();
    const bool placed = frame.place.left != -1 && frame.place.top != -1;
    const ProgramWindows program{window_class, caption};
    // The monitor its table's place is on at the system's DPI.
    const POINT table_place{scale_.pixels(frame.place.left), scale_.pixels(frame.place.top)};
    view_geometry::PixelRect area =
        work_area(MonitorFromPoint(placed ? table_place : POINT{0, 0}, MONITOR_DEFAULTTONEAREST));
    const WindowFit fit = fit_to(area);
    const view_geometry::PixelPoint at =
        placed
            ? opening_place({pixels(frame.place.left), pixels(frame.place.top)}, fit, area, program)
            : view_geometry::PixelPoint{CW_USEDEFAULT, CW_USEDEFAULT};
    hwnd_ = CreateWindowExW(window_ex_style, window_class, caption.c_str(), window_style, at.left,
                            at.top, fit.size.cx, fit.size.cy, owner, nullptr,
                            GetModuleHandleW(nullptr), this);
    // Made for the system's DPI, and fitted again where its own monitor has
    // another; where the system chose the place, it goes into the work area
    // from there, a copy as it would from its table's place.
    const unsigned monitor_dpi = window_dpi(hwnd_);
    if (monitor_dpi != dpi_ || !placed) {
        dpi_ = monitor_dpi;
        area = work_area(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST));
        RECT made{};
        GetWindowRect(hwnd_, &made);
        if (!placed) {
            const view_geometry::PixelPoint place =
                opening_place({made.left, made.top}, fit_to(area), area, program);
            made = {place.left, place.top, place.left, place.top};
        }
        place_within(made, area);
    }
    fonts_ = std::make_unique<FontSet>(drawn_dpi());
    measuring_ = CreateCompatibleDC(nullptr);
    items_.assign(form.controls().size(), nullptr);
    drawn_.assign(form.controls().size(), {});
}

WindowFit FormWindow::fit_to(const view_geometry::PixelRect &area) {
    const calc::Form &form = window_.form();
    const WindowFit fit = fit_window(form.at(form.window_name()).place, window_style,
                                     window_ex_style, dpi_, area, hwnd_ && GetMenu(hwnd_));
    drawn_dpi_ = fit.drawn_dpi;
    scale_ = view_geometry::TwipScale(drawn_dpi_);
    return fit;
}

void FormWindow::place_within(const RECT &wanted, const view_geometry::PixelRect &area) {
    const WindowFit fit = fit_to(area);
    const view_geometry::PixelPoint place =
        view_geometry::window_place({wanted.left, wanted.top}, fit.size.cx, fit.size.cy, area);
    SetWindowPos(hwnd_, nullptr, place.left, place.top, fit.size.cx, fit.size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow() {
    closing_ = true;
    if (hwnd_)
        DestroyWindow(hwnd_);
    DeleteDC(measuring_);
}

// The controls are made once the window has been activated, as the model
// then stands, each with its text, entries, font and place written once. A
// new control lies under those made before it in its frame or window, so
// the controls of each are made from the highest down: the window's own
// first, then those of its frames, then those of frames inside frames. A
// control hidden at the start is made when it is first shown.
void FormWindow::create_controls() {
    const calc::Form &form = window_.form();
    lowest_first_ = view_geometry::stacking_order(form);
    std::vector<std::size_t> order(lowest_first_.rbegin(), lowest_first_.rend());
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return frame_depth(form, form.controls()[a]) < frame_depth(form, form.controls()[b]);
    });
    for (const std::size_t i : order)
        if (const Control &control = form.controls()[i];
            control.visible || holds_controls(control.kind))
            create(i);
    created_ = true;
    keys_.take_stops();
    for (const Control &line : form.controls())
        if (line.kind == ControlKind::Line)
            drawn_lines_.push_back(line);
}

HWND FormWindow::control(std::string_view name) {
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].name != name)
            continue;
        if (controls[i].kind == ControlKind::Window)
            return hwnd_;
        return created_ ? create(i) : nullptr;
    }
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

std::optional<std::size_t> FormWindow::control_at(HWND focus) const {
    if (const auto index = index_of(focus))
        return index;
    return focus ? index_of(GetParent(focus)) : std::nullopt;
}

HWND FormWindow::container(const Control &control) {
    const calc::Form &form = window_.form();
    const Control *frame = view_geometry::frame_control(form, control);
    return frame ? create(static_cast<std::size_t>(frame - form.controls().data())) : hwnd_;
}

// The nearest control made so far that lies over the control in its frame
// or window; nullptr where none does.
HWND FormWindow::sibling_above(std::size_t index) const {
    const calc::Form &form = window_.form();
    const std::string_view frame = view_geometry::frame_of(form, form.controls()[index]);
    auto at = std::find(lowest_first_.begin(), lowest_first_.end(), index);
    for (; at != lowest_first_.end(); ++at)
        if (*at != index && items_[*at] &&
            view_geometry::frame_of(form, form.controls()[*at]) == frame)
            return items_[*at];
    return nullptr;
}

HWND FormWindow::create(std::size_t index) {
    if (items_[index])
        return items_[index];
    const Control &control = window_.form().controls()[index];
    const ControlStyle style = style_of(control);
    if (!style.window_class)
        return nullptr; // the window itself, and lines, which the view draws
    const HWND parent = container(control);
    // What the control tells while it is made and filled is not the user's.
    const bool nested = syncing_;
    syncing_ = true;
    const int id = first_control_id + static_cast<int>(index);
    const RECT rect = place_of(index);
    const std::wstring caption = utf16(control.text);
    const HWND hwnd = CreateWindowExW(
        style.ex_style, style.window_class, caption.c_str(),
        WS_CHILD | WS_CLIPSIBLINGS | style.style | (control.visible ? WS_VISIBLE : 0), rect.left,
        rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), this);
    items_[index] = hwnd;
    if (control.kind == ControlKind::TextBox) {
        menu_.take_context_menu(hwnd);
        take_typing(hwnd);
        access_.take(hwnd);
    } else if (control.kind == ControlKind::ComboBox) {
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(hwnd, &parts) && parts.hwndItem) {
            menu_.take_context_menu(parts.hwndItem);
            take_typing(parts.hwndItem);
            access_.take(parts.hwndItem);
        }
        access_.take(hwnd);
    } else if (control.kind == ControlKind::Button) {
        access_.take(hwnd);
    }
    DrawnControl &drawn = drawn_[index];
    drawn.caption = caption;
    drawn.rect = rect;
    drawn.visible = control.visible;
    // Made after the others: it takes its place among them.
    if (created_) {
        const HWND above = sibling_above(index);
        SetWindowPos(hwnd, above ? above : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    const calc::Font font =
        control.kind == ControlKind::Label ? label_fit(index).font : control.font;
    write_font(hwnd, fonts_->font(font), drawn);
    // The entries of a list, the tick of a check box.
    sync_control(index);
    syncing_ = nested;
    return hwnd;
}

void FormWindow::show(int show_command) {
    const bool first = !created_;
    if (first) {
        if (!activated_)
            window_.activate();
        activated_ = true;
        create_controls();
    }
    ShowWindow(hwnd_, show_command);
    UpdateWindow(hwnd_);
    // The window opens with the focus on its first stop.
    if (first)
        keys_.focus_next();
}

void FormWindow::set_menu(HMENU menu, std::function<void(int item)> chosen) {
    menu_chosen_ = std::move(chosen);
    SetMenu(hwnd_, menu);
    RECT made{};
    GetWindowRect(hwnd_, &made);
    place_within(made, work_area(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST)));
}

void FormWindow::click(calc::ControlName name) {
    handle([&](calc::Form &f) { f.click(name); });
}

void FormWindow::command(int id, int code, HWND from) {
    if (!from && code == 0 && menu_chosen_) {
        menu_chosen_(id); // an item of the menu bar
        return;
    }
    const int at = id - first_control_id;
    if (!told_by_user() || at < 0 || static_cast<std::size_t>(at) >= items_.size() ||
        items_[static_cast<std::size_t>(at)] != from)
        return;
    const auto index = static_cast<std::size_t>(at);
    const calc::Form &form = window_.form();
    const Control &control = form.controls()[index];
    const calc::ControlName name = *form.name_of(control.name);
    switch (control.kind) {
    case ControlKind::TextBox:
        if (code == EN_CHANGE)
            typed(index);
        else if (code == EN_KILLFOCUS)
            left(index);
        break;
    case ControlKind::ComboBox:
        if (code == CBN_EDITCHANGE) {
            typed(index);
        } else if (code == CBN_SELENDOK) {
            // A choice in the drop-down, by the mouse or the keyboard.
            const auto chosen = SendMessageW(from, CB_GETCURSEL, 0, 0);
            if (chosen >= 0)
                handle([&](calc::Form &f) { f.pick(name, static_cast<int>(chosen)); });
            PostMessageW(hwnd_, resync_message, 0, 0);
        } else if (code == CBN_SELCHANGE || code == CBN_CLOSEUP || code == CBN_SELENDCANCEL) {
            PostMessageW(hwnd_, resync_message, 0, 0);
        } else if (code == CBN_KILLFOCUS) {
            left(index);
            // The field the user has left shows no selection.
            SendMessageW(from, CB_SETEDITSEL, 0, MAKELPARAM(0xFFFF, 0));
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
    DrawnControl &drawn = drawn_[index];
    switch (control.kind) {
    case ControlKind::Window:
        // The window's place on the screen is the user's once it is open.
        write_caption(hwnd_, utf16(control.text), drawn);
        return;
    case ControlKind::Line:
        return;
    default:
        break;
    }
    if (!hwnd) {
        if (control.visible)
            create(index); // shown the first time
        return;
    }
    switch (control.kind) {
    case ControlKind::TextBox:
        write_box_text(hwnd, control);
        break;
    case ControlKind::ComboBox:
        write_list(hwnd, control, drawn);
        break;
    case ControlKind::CheckBox:
        write_caption(hwnd, utf16(control.text), drawn);
        if ((SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED) != control.ticked)
            SendMessageW(hwnd, BM_SETCHECK, control.ticked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case ControlKind::Frame:
        if (write_caption(hwnd, utf16(control.text), drawn))
            InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case ControlKind::Label:
        if (write_caption(hwnd, utf16(control.text), drawn))
            FormAccess::caption_written(control, hwnd);
        write_font(hwnd, fonts_->font(label_fit(index).font), drawn);
        break;
    case ControlKind::Button:
        write_caption(hwnd, utf16(control.text), drawn);
        break;
    default:
        break;
    }
    write_place(hwnd, place_of(index), drawn);
    sync_visibility(index);
}

// A label's caption fitted to the room it has, measured again only when
// its text, place or room has changed.
const LabelFit &FormWindow::label_fit(std::size_t index) {
    const calc::Form &form = window_.form();
    const Control &label = form.controls()[index];
    const view_geometry::PixelRect rect = scale_.rect(label.place);
    const int room =
        pixels(view_geometry::free_right(form, label, &container_control(form, label))) - rect.left;
    std::optional<LabelFit> &fit = drawn_[index].fit;
    const std::wstring text = utf16(label.text);
    if (!fit || fit->text != text || fit->rect != rect || fit->room != room) {
        const FittedCaption fitted = fit_caption(measuring_, *fonts_, label, text, rect, room);
        fit = LabelFit{text, rect, room, fitted.width, fitted.font};
    }
    return *fit;
}

// Where the control stands in its frame or window, in pixels: a label as
// wide as its fitted caption.
RECT FormWindow::place_of(std::size_t index) {
    const Control &control = window_.form().controls()[index];
    const view_geometry::PixelRect r = scale_.rect(control.place);
    const int width = control.kind == ControlKind::Label ? label_fit(index).width : r.width;
    return {r.left, r.top, r.left + width, r.top + r.height};
}

void FormWindow::sync_visibility(std::size_t index) {
    const Control &control = window_.form().controls()[index];
    const HWND hwnd = items_[index];
    DrawnControl &drawn = drawn_[index];
    if (drawn.visible == control.visible)
        return;
    drawn.visible = control.visible;
    if (!control.visible && (GetFocus() == hwnd || IsChild(hwnd, GetFocus())))
        keys_.focus_next();
    ShowWindow(hwnd, control.visible ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::sync_lines() {
    std::size_t k = 0;
    for (const Control &line : window_.form().controls()) {
        if (line.kind != ControlKind::Line || k >= drawn_lines_.size())
            continue;
        if (!same_line(line, drawn_lines_[k])) {
            drawn_lines_[k] = line;
            InvalidateRect(container(line), nullptr, TRUE);
        }
        ++k;
    }
}

// At the new DPI the window is fitted to the work area of the monitor it
// goes to, where the system suggests it as far as it lies within.
void FormWindow::change_dpi(unsigned dpi, const RECT &suggested) {
    dpi_ = dpi;
    place_within(suggested, work_area(MonitorFromRect(&suggested, MONITOR_DEFAULTTONEAREST)));
    // The fonts of the old DPI stay until no control shows them.
    std::unique_ptr<FontSet> old_fonts =
        std::exchange(fonts_, std::make_unique<FontSet>(drawn_dpi()));
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        drawn_[i].fit.reset();
        drawn_[i].rect.reset();
        if (items_[i] && controls[i].kind != ControlKind::Label)
            write_font(items_[i], fonts_->font(controls[i].font), drawn_[i]);
    }
    sync();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The table's colours: a label or check box takes the fill of the frame,
// sketch or window it stands on, a box and a list's drop-down their own.
LRESULT FormWindow::control_colour(HDC dc, HWND child, UINT message, WPARAM w, LPARAM l) {
    const calc::Form &form = window_.form();
    const auto index = control_at(child);
    if (!index)
        return DefWindowProcW(hwnd_, message, w, l);
    const Control &control = form.controls()[*index];
    const view_geometry::ControlColours colours = view_geometry::control_colours(form, control);
    std::optional<SystemColour> fill = colours.fill;
    if (!fill)
        fill = view_geometry::control_colours(form, container_control(form, control)).fill;
    if (!fill)
        return DefWindowProcW(hwnd_, message, w, l);
    SetTextColor(dc, colour_ref(colours.text));
    SetBkColor(dc, colour_ref(*fill));
    return reinterpret_cast<LRESULT>(brushes_.brush(*fill));
}

void FormWindow::paint_panel(HWND panel) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(panel, &paint);
    if (const auto index = index_of(panel)) {
        const calc::Form &form = window_.form();
        const Control &control = form.controls()[*index];
        const view_geometry::ControlColours colours = view_geometry::control_colours(form, control);
        const SystemColour fill = colours.fill.value_or(SystemColour::button_face);
        RECT client;
        GetClientRect(panel, &client);
        if (control.kind == ControlKind::Frame)
            paint_frame(dc, client, window_text(panel), fonts_->font(control.font),
                        {brushes_.brush(fill), colour_ref(fill), colour_ref(colours.text)},
                        drawn_dpi());
        else
            paint_picture(dc, client, brushes_.brush(fill));
        paint_lines(dc, form, control.name, scale_, drawn_dpi(), colour_ref(colours.text));
    }
    EndPaint(panel, &paint);
}

void FormWindow::paint_window() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    const calc::Form &form = window_.form();
    const view_geometry::ControlColours colours =
        view_geometry::control_colours(form, form.at(form.window_name()));
    paint_lines(dc, form, "", scale_, drawn_dpi(), colour_ref(colours.text));
    EndPaint(hwnd_, &paint);
}

LRESULT FormWindow::window_message(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        command(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return control_colour(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l), message, w, l);
    case WM_ERASEBKGND: {
        const calc::Form &form = window_.form();
        const view_geometry::ControlColours colours =
            view_geometry::control_colours(form, form.at(form.window_name()));
        RECT client;
        GetClientRect(hwnd_, &client);
        FillRect(reinterpret_cast<HDC>(w), &client,
                 brushes_.brush(colours.fill.value_or(SystemColour::button_face)));
        return 1;
    }
    case WM_PAINT:
        paint_window();
        return 0;
    case WM_LBUTTONDOWN:
        // A click on the window's empty space ends the edit; the focus stays.
        end_edit(GetFocus());
        break;
    case WM_CLOSE:
        closing_ = true;
        break;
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
    case WM_CONTEXTMENU:
        menu_.show(reinterpret_cast<HWND>(w), l);
        return 0;
    case WM_DPICHANGED:
        change_dpi(HIWORD(w), *reinterpret_cast<const RECT *>(l));
        return 0;
    case WM_DESTROY:
        closing_ = true;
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
    case WM_GETOBJECT:
        if (const LRESULT answer = access_.answer(panel, w, l))
            return answer;
        break;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_PAINT:
        paint_panel(panel);
        return 0;
    case WM_LBUTTONDOWN:
        end_edit(GetFocus()); // the empty space of a frame or sketch
        break;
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
