// The keys of a calculator window, for the message loop, as a dialog's own
// keys would go but without the dialog manager: Tab and Shift+Tab end the
// edit of the field they leave and go through the window's stops in its
// reading order (never the order the controls lie on each other); Enter
// ends the edit of the field it is pressed in and presses a focused push
// button, else the calculate button (an open drop-down keeps Enter and
// Escape for its choice); Ctrl+Q and Ctrl+W close the window; F1 tells
// what the program is; the Menu key and Shift+F10 open the calculation
// menu, whose entries' keys the menu takes.
#pragma once

#include "calculator_window.h"

#include "windows_api.h"

#include <cstddef>
#include <vector>

namespace win {

class FormMenu;
class FormWindow;

class FormKeys {
  public:
    FormKeys(FormWindow &view, calc::CalculatorWindow &window, FormMenu &menu)
        : view_(view), window_(window), menu_(menu) {}

    // The stops in their order, once the controls are made.
    void take_stops();

    // True when the message has been used.
    bool pre_translate(const MSG &message);

    // Puts the focus on the next visible stop after the focus (on the first
    // where the focus is on none).
    void focus_next();

  private:
    HWND next_stop(bool backwards) const;
    void focus_stop(HWND stop);
    bool dropped_down(HWND focus) const;
    bool menu_key(const MSG &message);
    bool press_on_enter(HWND focus);

    FormWindow &view_;
    calc::CalculatorWindow &window_;
    FormMenu &menu_;
    std::vector<std::size_t> tab_stops_;
};

} // namespace win
