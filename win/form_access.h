// What a screen reader says of a calculator window's controls, as in the
// other views: a box or list by the caption of the label that names it (as
// the caption stands when the reader asks), never by its text; a stepper
// by what its press does to its box; a frame as a group named by its
// caption; the rest by their own caption. The result line's new text is
// told to the reader as it comes, wherever the focus is.
#pragma once

#include "calculator_window.h"

#include "windows_api.h"

namespace win {

class FormWindow;

class FormAccess {
  public:
    FormAccess(const FormWindow &view, const calc::CalculatorWindow &window)
        : view_(view), window_(window) {}

    // A box's, a list's (and its text field's) or a button's window answers
    // a reader's question for its name through the view.
    void take(HWND control);

    // The answer to WM_GETOBJECT for a window of the view's control (a
    // frame's panel answers so itself); 0 where the system answers.
    LRESULT answer(HWND hwnd, WPARAM w, LPARAM l) const;

    // The control's caption has been written anew: a reader hears the
    // result line's new text.
    static void caption_written(const calc::Control &control, HWND hwnd);

  private:
    const FormWindow &view_;
    const calc::CalculatorWindow &window_;
};

} // namespace win
