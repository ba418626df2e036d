/*
 * Shows the schedule's rows in a table view and passes on what is edited in a room's cells.
 * Reading goes through data(), which takes texts from cell() and the marking of the margin from
 * short_of_loss(); both first ask the schedule whether the line is ready. Writing goes through
 * setData(), which leaves the schedule alone and hands a changed copy of the room to
 * on_room_edited_. The model keeps no texts, so a view learns of changes only through reset() and
 * lines_changed().
 */
#include "rows_model.h"

#include "schedule_table.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>

#include <utility>

namespace schedule_gui {
namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A red that reads on a light and on a dark table alike.
const QColor short_colour(0xd0, 0x20, 0x20);

// The columns a person can edit. data(), flags() and setData() all ask here, so they agree on
// which cells those are.
bool is_room_column(int column) {
    return column == Column::room || column == Column::air || column == Column::loss;
}

} // namespace

RowsModel::RowsModel(const schedule::Schedule &schedule, RoomEdited on_room_edited, QObject *parent)
    : QAbstractTableModel(parent), schedule_(schedule), on_room_edited_(std::move(on_room_edited)) {
}

int RowsModel::rowCount(const QModelIndex &parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(schedule_.size());
}

int RowsModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(schedule::column_titles.size());
}

// Before its line is ready a row shows what the person typed of its room.
QString RowsModel::cell(std::size_t row, int column) const {
    // The texts of the whole row are asked for and one is picked. The order of Column must
    // therefore match that of row_cells(); at() throws for a column beyond them.
    if (schedule_.line_ready(row))
        return qt_text(schedule::row_cells(schedule_, row).at(static_cast<std::size_t>(column)));
    const schedule::Room &room = schedule_.row(row).room();
    switch (column) {
    case Column::number:
        return QString::number(row + 1);
    case Column::room:
        return qt_text(room.name);
    case Column::air:
        return qt_text(room.air);
    case Column::loss:
        return qt_text(room.loss);
    default:
        return {};
    }
}

bool RowsModel::short_of_loss(std::size_t row) const {
    // The order matters: the line is read only once it is ready, and until then the row is not
    // marked.
    return schedule_.line_ready(row) && schedule_.line(row).short_of_loss;
}

QVariant RowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= schedule_.size())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    // Only the margin cell carries the mark, so the colour, the icon and the spoken text below
    // stay empty in the other columns.
    const bool marked = column == Column::margin && short_of_loss(row);
    switch (role) {
    case Qt::DisplayRole:
        return cell(row, column);
    case Qt::ToolTipRole:
        return column == Column::messages || column == Column::device ? cell(row, column)
                                                                      : QVariant();
    case Qt::EditRole:
        return is_room_column(column) ? cell(row, column) : QVariant();
    case Qt::ForegroundRole:
        return marked ? QVariant(QBrush(short_colour)) : QVariant();
    case Qt::DecorationRole:
        return marked ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
                      : QVariant();
    case Qt::AccessibleTextRole:
        return marked ? cell(row, column) + QStringLiteral(", теплопотери не покрыты") : QVariant();
    case Qt::TextAlignmentRole:
        // Words stand at the left; the number, air, loss, output, flow and margin stand at the
        // right.
        return column == Column::room || column == Column::device || column == Column::messages
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        static_cast<std::size_t>(section) >= schedule::column_titles.size())
        return {};
    return qt_text(schedule::column_titles[static_cast<std::size_t>(section)]);
}

Qt::ItemFlags RowsModel::flags(const QModelIndex &index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return is_room_column(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

bool RowsModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !is_room_column(index.column()))
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    // A copy: the schedule is const here, and the two fields not edited go along unchanged.
    schedule::Room room = schedule_.row(row).room();
    const std::string text = value.toString().toStdString();
    std::string &field = index.column() == Column::room  ? room.name
                         : index.column() == Column::air ? room.air
                                                         : room.loss;
    // An edit that ends with the same text is no change, so the callback is not called for it.
    if (field == text)
        return false;
    field = text;
    on_room_edited_(row, std::move(room));
    return true;
}

void RowsModel::reset() {
    // Nothing stands between the two calls because the rows live in the schedule. A reset makes
    // views drop their selection and current cell.
    beginResetModel();
    endResetModel();
}

void RowsModel::lines_changed() {
    // In an empty table there is no last cell to name. No roles are given, which means all of
    // them, so the red and the icon are drawn anew with the texts; unlike a reset, this keeps the
    // selection.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace schedule_gui
