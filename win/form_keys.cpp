// The keys the view handles itself, as a dialog's own keys would go but
// without the dialog manager: Tab in the window's reading order (never the
// order the controls lie on each other), Enter on the calculate button, and
// the window's own keys. Tab and Enter end the edit of the field they are
// pressed in before they do anything else: the stop Tab goes to is the next
// one after what the end of the edit did.
#include "form_window.h"

#include "about_text.h"
#include "frame_names.h"
#include "utf16.h"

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

// The next visible stop after (or before) the focus, round the window.
HWND FormWindow::next_stop(bool backwards) const {
    const auto focused = focused_control(GetFocus());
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
// selected, and so has a list's field, as Windows' own lists do it (wine's
// do not), so that what the person types replaces it.
void FormWindow::focus_stop(HWND stop) {
    if (!stop)
        return;
    SetFocus(stop);
    const auto index = index_of(stop);
    if (index && window_.form().controls()[*index].kind == calc::ControlKind::ComboBox)
        SendMessageW(stop, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else if (SendMessageW(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(stop, EM_SETSEL, 0, -1);
}

// Whether the focus is in a list whose drop-down is open.
bool FormWindow::dropped_down(HWND focus) const {
    const auto focused = focused_control(focus);
    return focused && window_.form().controls()[*focused].kind == calc::ControlKind::ComboBox &&
           SendMessageW(items_[*focused], CB_GETDROPPEDSTATE, 0, 0);
}

void FormWindow::show_about() {
    const calc::Form &form = window_.form();
    const std::string text = calc::about_text(program_caption_, CALC_VERSION, program_summary_,
                                              form.at(form.window_name()).text);
    show_modal([&] {
        MessageBoxW(hwnd_, utf16(text).c_str(), L"О программе", MB_OK | MB_ICONINFORMATION);
    });
}

bool FormWindow::pre_translate(const MSG &message) {
    const bool key_message = message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
                             message.message == WM_SYSKEYDOWN;
    if (!key_message || !hwnd_ || (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd)))
        return false;
    if (sheet_key(message))
        return true;
    if (message.message != WM_KEYDOWN)
        return false;
    const WPARAM key = message.wParam;
    if (key == VK_TAB && !held(VK_CONTROL) && !held(VK_MENU)) {
        leave_focused(message.hwnd);
        focus_stop(next_stop(held(VK_SHIFT)));
        return true;
    }
    if (closes_window(key) && !dropped_down(message.hwnd)) {
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        return true;
    }
    if (key == VK_F1 && without_modifiers()) {
        show_about();
        return true;
    }
    if (key != VK_RETURN || dropped_down(message.hwnd))
        return false;
    const bool left = leave_focused(message.hwnd);
    const calc::Form &form = window_.form();
    const auto focused = focused_control(message.hwnd);
    calc::ControlName name = default_button;
    if (focused && form.controls()[*focused].kind == calc::ControlKind::Button)
        name = *form.name_of(form.controls()[*focused].name);
    const HWND target = control(name.view());
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        return left;
    handle([&](calc::Form &f) { f.click(name); });
    return true;
}

} // namespace win
