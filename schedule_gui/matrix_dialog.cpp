/*
 * Shows a schedule's matrix in a read-only modal table and copies it to the clipboard.
 * MatrixModel, built from the schedule, supplies the headers and cells; the constructor sizes the
 * table from them and wires the buttons. On a copy, html and text both walk the model through
 * header and cell, so the two clipboard forms hold the same cells in the same order and differ
 * only in markup and in how a cell's line breaks are written.
 */
#include "matrix_dialog.h"

#include "matrix_model.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace schedule_gui {
namespace {

// The text is escaped before its line breaks become tags; the other way round, those tags would be
// escaped too and show as text.
QString html_cell(const QString &text, bool header) {
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    return QLatin1Char('<') + tag + QLatin1Char('>') +
           text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</") + tag + QLatin1Char('>');
}

// Leaves 64 pixels of the screen's usable width free. With no screen to ask, the result is 65536,
// which in practice sets no limit.
int available_width(const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() - 64 : 1 << 16;
}

} // namespace

// The rows are as tall as a cell's lines, and the columns as wide as the
// rows in view need: a schedule of hundreds of rooms opens at once.
MatrixDialog::MatrixDialog(const schedule::Schedule &schedule, QWidget *parent)
    : QDialog(parent), model_(new MatrixModel(schedule, this)), table_(new QTableView(this)) {
    setWindowTitle(QStringLiteral("Помещения при режимах теплоносителя"));
    // Set before anything is measured, since the row height and column widths below come from the
    // table's font.
    if (parent)
        setFont(parent->font());
    setModal(true);
    table_->setObjectName(QStringLiteral("matrix"));
    table_->setAccessibleName(QStringLiteral("Помещения при режимах теплоносителя"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setIconSize(QSize(16, 16));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(
        table_->fontMetrics().lineSpacing() * MatrixModel::cell_lines + 8);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A long message stays whole in its tooltip.
    const int widest = table_->fontMetrics().averageCharWidth() * 30;
    // QTableView makes sizeHintForColumn protected, but it is public in QAbstractItemView, so it
    // is called through the base class.
    const QAbstractItemView &view = *table_;
    // A column takes the larger of what its cells and its header need, up to widest. With an
    // average character of 7 pixels the limit is 210, so needs of 180 and 240 give 210.
    for (int column = 0; column < model_->columnCount(); ++column)
        table_->setColumnWidth(
            column, std::min(std::max(view.sizeHintForColumn(column),
                                      table_->horizontalHeader()->sectionSizeHint(column)),
                             widest));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy =
        buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copy"));
    QPushButton *close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [this] {
        // The clipboard takes ownership of data, so it is not deleted here. The program pasted
        // into can pick the table or the plain text.
        auto *data = new QMimeData;
        data->setHtml(html());
        data->setText(text());
        QGuiApplication::clipboard()->setMimeData(data);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // The width at which all columns show at once: the sections, the frame on both sides and room
    // for a vertical scroll bar. On a screen 1366 pixels wide, a whole of 900 gives a dialog of
    // 924, and one of 2000 is cut to 1302.
    const int whole = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                      table_->verticalScrollBar()->sizeHint().width();
    resize(std::min(whole + 24, available_width(parent)), 520);
}

QString MatrixDialog::header(int column) const {
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString MatrixDialog::cell(int row, int column) const {
    return model_->index(row, column).data().toString();
}

QString MatrixDialog::html() const {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                  "<thead><tr>");
    for (int column = 0; column < model_->columnCount(); ++column)
        html += html_cell(header(column), true);
    html += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < model_->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < model_->columnCount(); ++column)
            html += html_cell(cell(row, column), false);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}

// A line a row, its cells between tabs, a cell's lines joined by " | ".
QString MatrixDialog::text() const {
    QStringList lines;
    // The header and the rows go through the same joining. A line break left inside a cell would
    // split its row in two when pasted, so it is replaced before the cells are joined.
    const auto add_line = [&](const auto &cell_text) {
        QStringList cells;
        for (int column = 0; column < model_->columnCount(); ++column)
            cells << cell_text(column).replace(QLatin1Char('\n'), QStringLiteral(" | "));
        lines << cells.join(QLatin1Char('\t'));
    };
    add_line([&](int column) { return header(column); });
    for (int row = 0; row < model_->rowCount(); ++row)
        add_line([&](int column) { return cell(row, column); });
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace schedule_gui
