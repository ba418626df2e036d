/*
 * Lays results computed beforehand out as a read-only table and sizes the dialog around it. The
 * constructor does all the building: it fills the cells, measures columns and rows, and last
 * derives the table's minimum size from those measurements. The same stored results serve the
 * table and the copy button, so what is copied does not depend on column widths or on the
 * selection.
 */
#include "regimes_dialog.h"

#include "calculation_sheet.h"
#include "sheet_output.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace gui {
namespace {

// The order must match the column numbers used in fill. The array's size also sets the column
// count.
constexpr std::array<const char *, 3> column_titles{"Вход, °С", "Выход, °С", "Теплоотдача прибора"};

// The item has no parent here; the table owns it once setItem has taken it. Leaving out
// ItemIsEditable keeps the cell read-only while its text can still be selected.
QTableWidgetItem *cell(const std::string &text, Qt::Alignment alignment) {
    auto *item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

void fill(QTableWidget &table, const std::vector<calc::RegimeResult> &results) {
    table.setRowCount(static_cast<int>(results.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const calc::RegimeResult &r = results[static_cast<std::size_t>(row)];
        table.setItem(row, 0, cell(std::string(r.regime.inlet), Qt::AlignHCenter));
        table.setItem(row, 1, cell(std::string(r.regime.outlet), Qt::AlignHCenter));
        table.setItem(row, 2, cell(calc::regime_outcome(r), Qt::AlignLeft));
    }
}

// The width of the screen the dialog opens on, less what a window manager's
// frame takes.
int available_width(const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    constexpr int window_frame = 32;
    // With no screen known the width is 65536 pixels, in effect no limit.
    return screen ? screen->availableGeometry().width() - window_frame : 1 << 16;
}

int margins_of(const QLayout &layout) {
    const QMargins m = layout.contentsMargins();
    return m.left() + m.right();
}

} // namespace

// The results are moved into results_, so the body must read the member: the parameter has been
// emptied by then.
RegimesDialog::RegimesDialog(std::vector<calc::RegimeResult> results, const QFont &font,
                             QWidget *parent)
    : QDialog(parent), results_(std::move(results)), table_(new QTableWidget(this)) {
    setWindowTitle(QStringLiteral("Другие режимы теплоносителя"));
    setFont(font);
    setModal(true);
    // The air temperature is taken from the first result and shown once for the whole table. An
    // empty list leaves the value blank, since front() on it would be undefined.
    const QString air = results_.empty() ? QString() : QString::fromStdString(results_.front().air);
    auto *air_line =
        new QLabel(QStringLiteral("Температура воздуха в помещении, °С: ") + air, this);

    table_->setObjectName(QStringLiteral("regimes"));
    table_->setColumnCount(static_cast<int>(column_titles.size()));
    QStringList titles;
    for (const char *title : column_titles)
        titles << QString::fromUtf8(title);
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setWordWrap(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The cells must be in place before the columns are fitted to them, and the columns before the
    // rows, because wrapped text takes its height from the column's width.
    fill(*table_, results_);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeRowsToContents();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy =
        buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copy"));
    QPushButton *close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    close->setFocus();
    // Copying has the action role, which does not close the dialog; the reject role of the other
    // button does.
    connect(copy, &QPushButton::clicked, this, [this] { copy_table(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(air_line);
    layout->addWidget(table_);
    layout->addWidget(buttons);

    // Wide enough for a whole result line where the screen has the room,
    // else as wide as the screen allows with the long lines wrapped; tall
    // enough for the six rows.
    const int frame = table_->frameWidth() * 2;
    // The table may use what the layout's side margins leave. A screen 1366 wide with margins of
    // 11 on both sides gives 1366 - 32 - 22 = 1312.
    const int room = available_width(parent) - margins_of(*layout);
    const int whole = table_->horizontalHeader()->length() + frame;
    if (whole > room) {
        const int others = table_->columnWidth(0) + table_->columnWidth(1);
        // The result column alone gives way. With a room of 600, other columns of 150 and a frame
        // of 2 it gets 448; the floor of 0 guards against a negative width. The narrower column
        // wraps its text, so the rows are measured again before their height is used below.
        table_->setColumnWidth(2, std::max(room - others - frame, 0));
        table_->resizeRowsToContents();
    }
    const int width = std::min(whole, room);
    const int height =
        table_->horizontalHeader()->height() + table_->verticalHeader()->length() + frame;
    // A minimum, not a fixed size: the user can still enlarge the dialog.
    table_->setMinimumSize(width, height);
}

void RegimesDialog::copy_table() const {
    put_on_clipboard(calc::regimes_sheet(results_));
}

} // namespace gui
