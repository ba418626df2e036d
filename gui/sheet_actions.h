// The calculation sheet on the desktop: a context menu on the window (right
// click anywhere, or the Menu key) with "Копировать расчёт" (Ctrl+C where no
// box has selected text), "Другие режимы…" (F2) and "Печать…" (Ctrl+P); the
// result lines become selectable with the mouse. Nothing of the window
// itself changes: the actions only read it.
#pragma once

#include "calculator_window.h"
#include "menu_texts.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QPoint;
class QPrinter;

namespace gui {

class FormView;

class SheetActions : public QObject {
  public:
    // Made a child of the view, which it serves as long as it lives.
    SheetActions(FormView &view, calc::CalculatorWindow &window);
    ~SheetActions() override;

    QAction *copy_action() const { return copy_; }
    QAction *regimes_action() const { return regimes_; }
    QAction *print_action() const { return print_; }

    // The printer the print dialog sets up; it keeps the choices made in the
    // dialog from one print to the next.
    QPrinter &printer();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void copy_sheet();
    void show_regimes();
    void print();
    void show_menu(QObject *under, const QPoint &global_position);
    QAction *add_action(const calc::MenuText &text, const QKeySequence &keys,
                        void (SheetActions::*run)());

    FormView &view_;
    calc::CalculatorWindow &window_;
    QAction *copy_;
    QAction *regimes_;
    QAction *print_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace gui
