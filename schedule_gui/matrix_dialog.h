// «Режимы…»: every room of the schedule at the six standard coolant
// regimes, a column a regime: the device the row shows there, its output,
// flow and margin, and its messages; a room its device does not cover there
// is marked as in the schedule's table. A button copies the matrix as an
// HTML table and as text. The lines must be computed before (the window
// computes them a slice at a time).
#pragma once

#include "schedule.h"

#include <QDialog>
#include <QString>

class QTableWidget;

namespace schedule_gui {

class MatrixDialog : public QDialog {
  public:
    MatrixDialog(const schedule::Schedule &schedule, QWidget *parent);

    QTableWidget *table() const { return table_; }

    // The matrix as the copy button puts it on the clipboard.
    QString html() const;
    QString text() const;

  private:
    QTableWidget *table_;
};

// A cell of the matrix: the device, then its output and flow, its margin,
// and its messages, a line each.
QString matrix_cell(const schedule::RowLine &line);

} // namespace schedule_gui
