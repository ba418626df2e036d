// Tab and Enter end the edit of the field they are pressed in before they
// do anything else: the stop Tab goes to is the next one after what the
// end of the edit did.
#include "form_keys.h"

#include "form_menu.h"
#include "form_window.h"
#include "frame_names.h"
#include "tab_order.h"

namespace win {
namespace {

// The button that Enter presses wherever the focus is, unless it is on
// another push button.
constexpr calc::ControlName default_button = calc::ctl::cmdRaschet;

bool held(int key) {
    return GetKeyState(key) < 0;
}

// Ctrl+Q and Ctrl+W close the window, wherever the focus is in it (and
// Alt+F4, by the system). Escape never does: it closes an open list, a
// message box, a menu or a dialog.
bool closes_window(WPARAM key) {
    if (held(VK_MENU) || held(VK_SHIFT))
        return false;
    return held(VK_CONTROL) && (key == 'Q' || key == 'W');
}

bool without_modifiers() {
    return !held(VK_CONTROL) && !held(VK_MENU) && !held(VK_SHIFT);
}

} // namespace

void FormKeys::take_stops() {
    tab_stops_ = view_geometry::tab_order(window_.form());
}

void FormKeys::focus_next() {
    focus_stop(next_stop(false));
}

// The next visible stop after (or before) the focus, round the window.
HWND FormKeys::next_stop(bool backwards) const {
    const auto focused = view_.control_at(GetFocus());
    const std::size_t count = tab_stops_.size();
    std::size_t at = count; // before the first
    for (std::size_t k = 0; k < count; ++k)
        if (focused && tab_stops_[k] == *focused)
            at = k;
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t k = at == count ? (backwards ? count - step : step - 1)
                                          : (at + (backwards ? count - step : step)) % count;
        const HWND hwnd = view_.made(tab_stops_[k]);
        if (hwnd && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd))
            return hwnd;
    }
    return nullptr;
}

// As the dialog manager does: a text box reached by Tab has its text
// selected, and so has a list's field, as Windows' own lists do it (wine's
// do not), so that what the person types replaces it.
void FormKeys::focus_stop(HWND stop) {
    if (!stop)
        return;
    SetFocus(stop);
    const auto index = view_.control_at(stop);
    if (index && window_.form().controls()[*index].kind == calc::ControlKind::ComboBox)
        SendMessageW(stop, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else if (SendMessageW(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(stop, EM_SETSEL, 0, -1);
}

// Whether the focus is in a list whose drop-down is open.
bool FormKeys::dropped_down(HWND focus) const {
    const auto focused = view_.control_at(focus);
    return focused && window_.form().controls()[*focused].kind == calc::ControlKind::ComboBox &&
           SendMessageW(view_.made(*focused), CB_GETDROPPEDSTATE, 0, 0);
}

// The Menu key and Shift+F10 open the calculation menu in the middle of the
// focused control.
bool FormKeys::menu_key(const MSG &message) {
    const WPARAM key = message.wParam;
    if (held(VK_MENU))
        return false;
    if (message.message == WM_SYSKEYDOWN) {
        if (key != VK_F10 || !held(VK_SHIFT) || held(VK_CONTROL))
            return false;
        menu_.show(message.hwnd, -1);
        return true;
    }
    if (message.message == WM_KEYUP)
        return key == VK_APPS; // the menu opened on the key's press
    if (message.message != WM_KEYDOWN || key != VK_APPS || held(VK_CONTROL) || held(VK_SHIFT))
        return false;
    menu_.show(message.hwnd, -1);
    return true;
}

bool FormKeys::pre_translate(const MSG &message) {
    const HWND hwnd = view_.handle();
    const bool key_message = message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
                             message.message == WM_SYSKEYDOWN;
    if (!key_message || !hwnd || (message.hwnd != hwnd && !IsChild(hwnd, message.hwnd)))
        return false;
    if (menu_key(message) || menu_.shortcut(message))
        return true;
    if (message.message != WM_KEYDOWN)
        return false;
    const WPARAM key = message.wParam;
    if (key == VK_TAB && !held(VK_CONTROL) && !held(VK_MENU)) {
        view_.end_edit(message.hwnd);
        focus_stop(next_stop(held(VK_SHIFT)));
        return true;
    }
    if (closes_window(key) && !dropped_down(message.hwnd)) {
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        return true;
    }
    if (key == VK_F1 && without_modifiers()) {
        menu_.show_about();
        return true;
    }
    if (key != VK_RETURN || dropped_down(message.hwnd))
        return false;
    return press_on_enter(message.hwnd);
}

// Enter presses the focused push button, else the calculate button, once
// the edit of the field it is pressed in has ended.
bool FormKeys::press_on_enter(HWND focus) {
    const bool left = view_.end_edit(focus);
    const calc::Form &form = window_.form();
    const auto focused = view_.control_at(focus);
    calc::ControlName name = default_button;
    if (focused && form.controls()[*focused].kind == calc::ControlKind::Button)
        name = *form.name_of(form.controls()[*focused].name);
    const HWND target = view_.control(name.view());
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        return left;
    view_.click(name);
    return true;
}

} // namespace win
