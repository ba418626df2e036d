// What the smoke tests of the Qt programs share: a calculator window with
// its view, shown offscreen; a closer that presses OK on every message box
// as soon as it is up and keeps what the box said; ways to read and work the
// widgets by their control names.
#pragma once

#include "calculator_window.h"
#include "form_view.h"
#include "qt_message_box.h"
#include "run_calculator.h"

#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Test failures print a QString as its text.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace gui_test {

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    bool ok_only; // one button, OK
    int width;
    QPalette palette;
};

class MessageBoxCloser {
  public:
    MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser &) = delete;
    MessageBoxCloser &operator=(const MessageBoxCloser &) = delete;

    const std::vector<ShownBox> &boxes() const { return boxes_; }

  private:
    void close_open_box();

    QTimer timer_;
    std::vector<ShownBox> boxes_;
};

class ShownWindow {
  public:
    ShownWindow(programs::WindowFactory make_window, char separator);

    // Shows the window, which runs its activation, and waits until it is on
    // the (offscreen) screen.
    void show();

    gui::FormView &view() { return view_; }
    calc::CalculatorWindow &model() { return *window_; }
    const std::vector<ShownBox> &boxes() const { return closer_.boxes(); }

    template <typename W> W *get(const QString &name) { return view_.findChild<W *>(name); }

    // The text the named widget shows: a caption, a box's text, a list's
    // field, a frame's title; "<none>" without such a widget.
    QString text(const QString &name);
    QStringList entries(const QString &name);
    std::int16_t int16_variable(const std::string &name) const;

    // Typing that replaces what the box or the list's field holds.
    void type_over(const QString &name, const QString &keys);
    void click(const QString &name);
    void key(const QString &name, Qt::Key key);

    // The control that has the focus (the focus may be on a part of its
    // widget, such as the field of a list); "<none>" without one.
    QString focused_control();

    // The controls that Tab presses visit, from the named one until the
    // focus comes back to it.
    QStringList tab_order(const QString &first);

  private:
    MessageBoxCloser closer_;
    gui::QtMessageBox message_box_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    gui::FormView view_;
};

} // namespace gui_test
