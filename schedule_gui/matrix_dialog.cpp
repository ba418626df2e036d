#include "matrix_dialog.h"

#include "coolant_regimes.h"
#include "room_row.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace schedule_gui {
namespace {

QString qt_text(const std::string &text) {
    return QString::fromStdString(text);
}

QString regime_title(const calc::CoolantRegime &regime) {
    return QString::fromUtf8(regime.inlet.data(), static_cast<qsizetype>(regime.inlet.size())) +
           QLatin1Char('/') +
           QString::fromUtf8(regime.outlet.data(), static_cast<qsizetype>(regime.outlet.size())) +
           QStringLiteral(" °С");
}

const QColor short_colour(0xd0, 0x20, 0x20);

QTableWidgetItem *item(const QString &text) {
    auto *made = new QTableWidgetItem(text);
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    made->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return made;
}

QTableWidgetItem *regime_item(const schedule::RowLine &line) {
    QTableWidgetItem *made = item(matrix_cell(line));
    if (line.short_of_loss) {
        made->setForeground(short_colour);
        made->setIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
        made->setData(Qt::AccessibleTextRole,
                      made->text() + QStringLiteral(", теплопотери не покрыты"));
    }
    return made;
}

QString html_cell(const QString &text, bool header) {
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    return QLatin1Char('<') + tag + QLatin1Char('>') +
           text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</") + tag + QLatin1Char('>');
}

int available_width(const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() - 64 : 1 << 16;
}

} // namespace

QString matrix_cell(const schedule::RowLine &line) {
    QStringList lines;
    lines << (line.device.empty() ? qt_text(line.result) : qt_text(line.device));
    if (line.has_output)
        lines << qt_text(line.output_text) + QStringLiteral(" Вт, ") + qt_text(line.flow_text) +
                     QStringLiteral(" л/ч, запас ") + qt_text(line.margin_text);
    const std::string messages = schedule::messages_text(line);
    if (!messages.empty())
        lines << qt_text(messages);
    return lines.join(QLatin1Char('\n'));
}

MatrixDialog::MatrixDialog(const schedule::Schedule &schedule, QWidget *parent)
    : QDialog(parent), table_(new QTableWidget(this)) {
    setWindowTitle(QStringLiteral("Помещения при режимах теплоносителя"));
    setModal(true);
    table_->setObjectName(QStringLiteral("matrix"));
    table_->setAccessibleName(QStringLiteral("Помещения при режимах теплоносителя"));
    const int rows = static_cast<int>(schedule.size());
    table_->setRowCount(rows);
    table_->setColumnCount(2 + static_cast<int>(schedule::regime_count));
    QStringList titles{QStringLiteral("№"), QStringLiteral("Помещение")};
    for (const calc::CoolantRegime &regime : calc::coolant_regimes)
        titles << regime_title(regime);
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(true);
    for (int row = 0; row < rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        table_->setItem(row, 0, item(QString::number(row + 1)));
        table_->setItem(row, 1, item(qt_text(schedule.row(index).room().name)));
        for (std::size_t regime = 0; regime < schedule::regime_count; ++regime)
            table_->setItem(row, 2 + static_cast<int>(regime),
                            regime_item(schedule.matrix_line(index, regime)));
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copy =
        buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copy"));
    QPushButton *close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, [this] {
        auto *data = new QMimeData;
        data->setHtml(html());
        data->setText(text());
        QGuiApplication::clipboard()->setMimeData(data);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    const int whole = table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
                      table_->verticalScrollBar()->sizeHint().width();
    resize(std::min(whole + 24, available_width(parent)), 480);
}

QString MatrixDialog::html() const {
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><thead><tr>");
    for (int column = 0; column < table_->columnCount(); ++column)
        html += html_cell(table_->horizontalHeaderItem(column)->text(), true);
    html += QStringLiteral("</tr></thead><tbody>");
    for (int row = 0; row < table_->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < table_->columnCount(); ++column)
            html += html_cell(table_->item(row, column)->text(), false);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}

// A line a row, its cells between tabs, a cell's lines joined by " | ".
QString MatrixDialog::text() const {
    QStringList lines;
    const auto cells = [&](auto cell_text) {
        QStringList cells;
        for (int column = 0; column < table_->columnCount(); ++column)
            cells << cell_text(column).replace(QLatin1Char('\n'), QStringLiteral(" | "));
        lines << cells.join(QLatin1Char('\t'));
    };
    cells([&](int column) { return table_->horizontalHeaderItem(column)->text(); });
    for (int row = 0; row < table_->rowCount(); ++row)
        cells([&](int column) { return table_->item(row, column)->text(); });
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace schedule_gui
