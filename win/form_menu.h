// The calculation menu of a calculator window: its context menu (a right
// click anywhere, the Menu key, Shift+F10) with «Копировать расчёт»
// (Ctrl+C where no box has selected text), «Другие режимы…» (F2) and
// «Печать…» (Ctrl+P), and last, after a separator, «О программе» (F1),
// each with its access letter. In a box or a list's text field the menu
// has the field's own editing entries above the window's. The actions only
// read the window.
#pragma once

#include "calculator_window.h"

#include "windows_api.h"

#include <string_view>

namespace win {

class FormWindow;

class FormMenu {
  public:
    FormMenu(FormWindow &view, calc::CalculatorWindow &window) : view_(view), window_(window) {}

    // What the «О программе» box names: the program by what people call it,
    // and what it calculates (its row of the registry).
    void set_program(std::string_view caption, std::string_view summary) {
        program_caption_ = caption;
        program_summary_ = summary;
    }

    // The «О программе» box over the window, modal; returns when it is
    // closed.
    void show_about();

    // The menu, for a right click at a point of the screen (in the packing
    // of WM_CONTEXTMENU; -1 from the keyboard) on a control or the window.
    // Returns when it is closed and its choice done.
    void show(HWND under, LPARAM at);

    // A box's or a list field's own window opens this menu, not its own.
    void take_context_menu(HWND field);

    // The entries' keys (Ctrl+C, F2, Ctrl+P) pressed in the window: true
    // when the key has been used.
    bool shortcut(const MSG &message);

  private:
    void copy_sheet();
    void show_regimes();
    void print_sheet();

    FormWindow &view_;
    calc::CalculatorWindow &window_;
    std::string_view program_caption_;
    std::string_view program_summary_;
};

} // namespace win
