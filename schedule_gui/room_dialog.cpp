#include "room_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace schedule_gui {
namespace {

QLineEdit *box(const QString &name, const QString &text, QWidget *parent) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

RoomDialog::RoomDialog(const RoomTexts &room, QWidget *parent)
    : QDialog(parent), name_(box(QStringLiteral("room"), room.name, this)),
      loss_(box(QStringLiteral("loss"), room.loss, this)),
      air_(box(QStringLiteral("air"), room.air, this)) {
    setWindowTitle(QStringLiteral("Помещение"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Помещение:"), name_);
    form->addRow(QStringLiteral("&Теплопотери, Вт:"), loss_);
    form->addRow(QStringLiteral("Температура &воздуха в помещении, °С:"), air_);
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *put =
        buttons->addButton(QStringLiteral("В ведомость"), QDialogButtonBox::AcceptRole);
    put->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    name_->setFocus();
    name_->selectAll();
}

RoomTexts RoomDialog::room() const {
    return {name_->text(), loss_->text(), air_->text()};
}

} // namespace schedule_gui
