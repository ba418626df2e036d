/*
 * Asks for a room's name, heat loss and air temperature in three text boxes. The constructor fills
 * them from the texts given and room() reads them back as they stand, checking and converting
 * nothing; whoever runs the dialog must look at the result of exec(), as room() answers after a
 * cancel too.
 */
#include "room_dialog.h"

#include "row_commands.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace schedule_gui {
namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name lets a box be found among the dialog's children with findChild().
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
    const auto &question = schedule::room_question;
    setWindowTitle(qt_text(question.title));
    auto *form = new QFormLayout;
    form->addRow(qt_text(question.name), name_);
    form->addRow(qt_text(question.loss), loss_);
    form->addRow(qt_text(question.air), air_);
    // Room for about 32 average characters: at 7 pixels each, 224 pixels.
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *put = buttons->addButton(qt_text(question.take), QDialogButtonBox::AcceptRole);
    put->setDefault(true);
    buttons->addButton(qt_text(question.cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    name_->setFocus();
    // With the old name selected, the first key typed replaces it.
    name_->selectAll();
}

RoomTexts RoomDialog::room() const {
    // The order must be that of the fields of RoomTexts: all three are QString, so a swap would
    // still compile.
    return {name_->text(), loss_->text(), air_->text()};
}

} // namespace schedule_gui
