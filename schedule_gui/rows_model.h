// The table of the schedule's rooms: a row a room, the columns and their
// texts as the schedule writes them. A row whose line is not computed yet
// shows its room only; a room its device does not cover has its margin
// drawn red with a warning mark, and a screen reader hears it said.
// The room's name, loss and air can be changed in their cells (F2): the
// change goes to the schedule through on_room_edited.
#pragma once

#include "room_row.h"
#include "schedule.h"

#include <QAbstractTableModel>

#include <cstddef>
#include <functional>

namespace schedule_gui {

class RowsModel : public QAbstractTableModel {
  public:
    using RoomEdited = std::function<void(std::size_t row, schedule::Room room)>;

    RowsModel(const schedule::Schedule &schedule, RoomEdited on_room_edited, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The schedule's rows changed: the table is drawn anew.
    void reset();
    // Lines were computed: their cells are drawn anew.
    void lines_changed();

  private:
    QString cell(std::size_t row, int column) const;
    bool short_of_loss(std::size_t row) const;

    const schedule::Schedule &schedule_;
    RoomEdited on_room_edited_;
};

// The columns by their place in the schedule's table.
enum Column : int { number, room, air, loss, device, output, flow, margin, messages };

} // namespace schedule_gui
