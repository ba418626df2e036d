#include "regimes_dialog.h"

#include "calculation_sheet.h"
#include "sheet_output.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace gui {
namespace {

constexpr std::array<const char *, 3> column_titles{"Вход, °С", "Выход, °С", "Теплоотдача прибора"};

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

} // namespace

RegimesDialog::RegimesDialog(std::vector<calc::RegimeResult> results, const QFont &font,
                             QWidget *parent)
    : QDialog(parent), results_(std::move(results)), table_(new QTableWidget(this)) {
    setWindowTitle(QStringLiteral("Другие режимы теплоносителя"));
    setFont(font);
    setModal(true);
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
    connect(copy, &QPushButton::clicked, this, [this] { copy_table(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(air_line);
    layout->addWidget(table_);
    layout->addWidget(buttons);

    // Wide enough for a whole result line, tall enough for the six rows.
    const int width = table_->horizontalHeader()->length() + table_->frameWidth() * 2;
    const int height = table_->horizontalHeader()->height() + table_->verticalHeader()->length() +
                       table_->frameWidth() * 2;
    table_->setMinimumSize(width, height);
}

void RegimesDialog::copy_table() const {
    put_on_clipboard(calc::regimes_sheet(results_));
}

} // namespace gui
