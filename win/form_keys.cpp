// The keys the view handles itself, as a dialog's own keys would go but
// without the dialog manager: Tab in the window's reading order (never the
// order the controls lie on each other), Enter on the calculate button.
#include "form_window.h"

#include "frame_names.h"

namespace win {
namespace {

// The button that Enter presses wherever the focus is, unless it is on
// another push button.
constexpr calc::ControlName default_button = calc::ctl::cmdRaschet;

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
// selected (a list selects its field's text itself).
void FormWindow::focus_stop(HWND stop) {
    if (!stop)
        return;
    SetFocus(stop);
    if (SendMessageW(stop, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(stop, EM_SETSEL, 0, -1);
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
    const auto focused = focused_control(message.hwnd);
    if (focused && form.controls()[*focused].kind == calc::ControlKind::ComboBox &&
        SendMessageW(items_[*focused], CB_GETDROPPEDSTATE, 0, 0))
        return false;
    calc::ControlName name = default_button;
    if (focused && form.controls()[*focused].kind == calc::ControlKind::Button)
        name = *form.name_of(form.controls()[*focused].name);
    const HWND target = control(name.view());
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        return false;
    handle([&](calc::Form &f) { f.click(name); });
    return true;
}

} // namespace win
