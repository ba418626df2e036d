// A room's device in its calculator's own window, shown as a modal dialog
// of the schedule: the program's window and view as the calculator itself
// shows them (its handlers, message boxes, keys and calculation sheet), and
// under it the button «В ведомость», which hands the window as it stands to
// the schedule. Escape, Ctrl+Q and Ctrl+W close the dialog, as they close
// the calculator.
#pragma once

#include "calculator_window.h"
#include "program.h"

#include <QDialog>

#include <functional>

class QPushButton;

namespace gui {
class FormView;
class QtMessageBox;
} // namespace gui

namespace schedule_gui {

class DeviceDialog : public QDialog {
  public:
    // What «В ведомость» does with the window; true when the window went
    // into the schedule, which closes the dialog.
    using Put = std::function<bool(calc::CalculatorWindow &window, QWidget &dialog)>;

    // The view shows window, whose activation runs when the dialog first
    // shows unless activated tells that it ran before (a row's window).
    DeviceDialog(calc::CalculatorWindow &window, bool activated, Put put, QWidget *parent);

    calc::CalculatorWindow &window() const { return window_; }
    gui::FormView &view() const { return *view_; }
    QPushButton *put_button() const { return put_button_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    calc::CalculatorWindow &window_;
    gui::FormView *view_;
    QPushButton *put_button_;
    Put put_;
};

// Shows the window in its dialog until the person closes it or puts it
// into the schedule; true for the latter. The window's messages come up
// over the dialog. The calculator's view sets the application's font for
// its lists: the schedule's own dialogs get theirs back afterwards.
bool run_device_dialog(calc::CalculatorWindow &window, gui::QtMessageBox &box, bool activated,
                       const DeviceDialog::Put &put, QWidget *parent);

// Whether the window as it stands would open again from a project file as it
// is; if not, the library's reason is told over the dialog.
bool window_can_be_kept(const programs::Program &program, const calc::CalculatorWindow &window,
                        QWidget &dialog);

} // namespace schedule_gui
