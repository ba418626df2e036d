// The message box of the Windows programs: a real MessageBoxW with one OK
// button, the icon of the message's code and its title, modal over the
// calculator's window.
#pragma once

#include "message_box.h"

#include <string>

namespace win {

class FormWindow;

class WinMessageBox : public calc::MessageBox {
  public:
    // The window the box is shown over; the view is made after the window
    // model, which needs its message box first.
    void set_view(FormWindow *view) { view_ = view; }

    // Before the box opens, the window shows what the handler has written
    // so far.
    void show(const std::string &text, int code, const std::string &title) override;

    // The box's style for a code: OK only, and the icon of the code (0 none,
    // 16 error, 32 question, 48 warning, 64 information).
    static unsigned style_for(int code);

  private:
    FormWindow *view_ = nullptr;
};

} // namespace win
