/*
 * Gives a table view the schedule's rooms at the coolant regimes, building each text anew from the
 * schedule at every request and keeping none. A request comes in through data(), which finds the
 * regime line behind the index with line() and takes the text from cell(); cell() answers the room
 * columns itself and leaves the others to matrix_cell(). The model holds the schedule by
 * reference, so the schedule must outlive it.
 */
#include "matrix_model.h"

#include "coolant_regimes.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>

namespace schedule_gui {
namespace {

// The size goes along with the pointer, since a string_view need not end in a null character.
QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QColor short_colour(0xd0, 0x20, 0x20);

} // namespace

QString matrix_cell(const schedule::RowLine &line) {
    QStringList lines;
    // Without a device name the result text takes the first line, so a cell has one to three
    // lines.
    lines << (line.device.empty() ? qt_text(line.result) : qt_text(line.device));
    if (line.has_output)
        lines << qt_text(line.output_text) + QStringLiteral(" Вт, ") + qt_text(line.flow_text) +
                     QStringLiteral(" л/ч, запас ") + qt_text(line.margin_text);
    const std::string messages = schedule::messages_text(line);
    if (!messages.empty())
        lines << qt_text(messages);
    return lines.join(QLatin1Char('\n'));
}

MatrixModel::MatrixModel(const schedule::Schedule &schedule, QObject *parent)
    : QAbstractTableModel(parent), schedule_(schedule) {}

int MatrixModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(schedule_.size());
}

int MatrixModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : room_columns + static_cast<int>(schedule::regime_count);
}

const schedule::RowLine *MatrixModel::line(const QModelIndex &index) const {
    // The room columns have no regime line and give null. Past them column 2 is regime 0 and
    // column 5 is regime 3.
    if (index.column() < room_columns)
        return nullptr;
    return &schedule_.matrix_line(static_cast<std::size_t>(index.row()),
                                  static_cast<std::size_t>(index.column() - room_columns));
}

QString MatrixModel::cell(int row, int column) const {
    if (column == 0)
        return QString::number(row + 1);
    if (column == 1)
        return qt_text(schedule_.row(static_cast<std::size_t>(row)).room().name);
    // Dereferenced unchecked: columns 0 and 1, for which line() gives null, have returned above.
    return matrix_cell(*line(index(row, column)));
}

QVariant MatrixModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const schedule::RowLine *regime_line = line(index);
    // The null test comes first, so a room's number and name are never marked.
    const bool marked = regime_line && regime_line->short_of_loss;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cell(index.row(), index.column());
    case Qt::ForegroundRole:
        return marked ? QVariant(QBrush(short_colour)) : QVariant();
    case Qt::DecorationRole:
        return marked ? QVariant(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
                      : QVariant();
    case Qt::AccessibleTextRole:
        return marked
                   ? cell(index.row(), index.column()) + QStringLiteral(", теплопотери не покрыты")
                   : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignLeft | Qt::AlignTop);
    default:
        return {};
    }
}

QVariant MatrixModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return QStringLiteral("№");
    if (section == 1)
        return QStringLiteral("Помещение");
    const auto regime = static_cast<std::size_t>(section - room_columns);
    // A negative section turns into a huge number in the cast, so this one test turns away both
    // ends.
    if (regime >= calc::coolant_regimes.size())
        return {};
    return qt_text(calc::coolant_regimes[regime].inlet) + QLatin1Char('/') +
           qt_text(calc::coolant_regimes[regime].outlet) + QStringLiteral(" °С");
}

} // namespace schedule_gui
