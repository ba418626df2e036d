// «Режимы…»: every room of the schedule at the six standard coolant regimes
// (matrix_model.h) in a modal dialog, with a button that copies the matrix
// as an HTML table and as text.
#pragma once

#include "schedule.h"

#include <QDialog>
#include <QString>

class QTableView;

namespace schedule_gui {

class MatrixModel;

class MatrixDialog : public QDialog {
  public:
    MatrixDialog(const schedule::Schedule &schedule, QWidget *parent);

    QTableView *table() const { return table_; }

    // The matrix as the copy button puts it on the clipboard.
    QString html() const;
    QString text() const;

  private:
    QString header(int column) const;
    QString cell(int row, int column) const;

    MatrixModel *model_;
    QTableView *table_;
};

} // namespace schedule_gui
