// The choice of one of the suite's calculators: for a new room's device,
// and for the device every room of an imported file takes.
#pragma once

#include "program.h"

#include <QDialog>

class QListWidget;

namespace schedule_gui {

class ProgramChoice : public QDialog {
  public:
    // The programs are listed by what people call them, the first chosen.
    ProgramChoice(const QString &title, QWidget *parent);

    // The program chosen; null when none is.
    const programs::Program *chosen() const;

    QListWidget *list() const { return list_; }

  private:
    QListWidget *list_;
};

// Asks for a program; null when the user cancels.
const programs::Program *choose_program(const QString &title, QWidget *parent);

} // namespace schedule_gui
