// The message box of the Qt programs: a modal QMessageBox with one OK button
// over the calculator's window, drawn with the window's palette and at
// least as wide as its title needs in the title bar.
#pragma once

#include "message_box.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <string>

namespace gui {

class QtMessageBox : public calc::MessageBox {
  public:
    explicit QtMessageBox(QWidget *parent = nullptr) : parent_(parent) {}

    // The window the box is shown over; the view is made after the window
    // model, which needs its message box first.
    void set_parent(QWidget *parent) { parent_ = parent; }

    void show(const std::string &text, int code, const std::string &title) override;

    // 0 no icon, 48 warning, 64 information (16 and 32 as the system's
    // critical and question icons).
    static QMessageBox::Icon icon_for(int code);

  private:
    QPointer<QWidget> parent_;
};

} // namespace gui
