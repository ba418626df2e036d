/*
 * Asks which calculator to use in a modal dialog with one list. The list is filled in the order of
 * programs::all(), so the chosen row is also the index chosen() looks up there; choose_program()
 * runs the dialog and turns a cancel into null.
 */
#include "program_choice.h"

#include "programs.h"
#include "row_commands.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace schedule_gui {
namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

ProgramChoice::ProgramChoice(const QString &title, QWidget *parent)
    : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(title);
    list_->setObjectName(QStringLiteral("programs"));
    for (const programs::Program &program : programs::all()) {
        auto *item = new QListWidgetItem(qt_text(program.caption), list_);
        item->setToolTip(qt_text(program.summary));
    }
    // With no programs this chooses nothing: currentRow() stays -1 and chosen() gives null.
    list_->setCurrentRow(0);
    const auto &question = schedule::program_question;
    auto *label = new QLabel(qt_text(question.label), this);
    label->setBuddy(list_);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(qt_text(question.take), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(qt_text(question.cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating an item, by a double click or Enter as the platform has it, accepts the dialog
    // like its button.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    // Wide enough for the longest caption, with room to spare for the frames.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 4 * list_->frameWidth() + 16);
    list_->setFocus();
}

const programs::Program *ProgramChoice::chosen() const {
    const int row = list_->currentRow();
    const auto all = programs::all();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (row < 0 || static_cast<std::size_t>(row) >= all.size())
        return nullptr;
    return &all[static_cast<std::size_t>(row)];
}

const programs::Program *choose_program(const QString &title, QWidget *parent) {
    ProgramChoice choice(title, parent);
    return choice.exec() == QDialog::Accepted ? choice.chosen() : nullptr;
}

} // namespace schedule_gui
