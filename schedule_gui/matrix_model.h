// The matrix of «Режимы…» as a table: a row a room (its number and name),
// a column a standard coolant regime, each cell the device the row shows
// there with its output, flow and margin, and its messages; a room its
// device does not cover there is marked as in the schedule's table. Its
// lines must be computed before (the window computes them a slice at a
// time); the cells are read as they are drawn.
#pragma once

#include "schedule.h"

#include <QAbstractTableModel>
#include <QString>

namespace schedule_gui {

class MatrixModel : public QAbstractTableModel {
  public:
    MatrixModel(const schedule::Schedule &schedule, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The lines a cell has at most: device, numbers, messages.
    static constexpr int cell_lines = 3;

  private:
    QString cell(int row, int column) const;
    const schedule::RowLine *line(const QModelIndex &index) const;

    const schedule::Schedule &schedule_;
};

// The columns before the regimes'.
inline constexpr int room_columns = 2;

// A cell of a regime: the device, then its output and flow, its margin,
// and its messages, a line each.
QString matrix_cell(const schedule::RowLine &line);

} // namespace schedule_gui
