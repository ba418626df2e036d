#include "device_dialog.h"

#include "form_view.h"
#include "qt_message_box.h"
#include "sheet_actions.h"
#include "window_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace schedule_gui {

DeviceDialog::DeviceDialog(calc::CalculatorWindow &window, bool activated, Put put, QWidget *parent)
    : QDialog(parent), window_(window), view_(new gui::FormView(window, this)),
      put_button_(new QPushButton(QStringLiteral("В ведомость"), this)), put_(std::move(put)) {
    setModal(true);
    if (activated)
        view_->take_as_activated();
    new gui::SheetActions(*view_, window_); // the view owns it
    // The window's caption, as its program writes it, is the dialog's title.
    setWindowTitle(view_->windowTitle());
    connect(view_, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The calculator's keys close its view: here they close the dialog.
    view_->installEventFilter(this);

    put_button_->setObjectName(QStringLiteral("put_into_schedule"));
    put_button_->setAutoDefault(false);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(put_button_, QDialogButtonBox::ActionRole);
    QPushButton *cancel =
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(put_button_, &QPushButton::clicked, this, [this] {
        if (put_(window_, *this))
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, layout->contentsMargins().bottom());
    layout->addWidget(view_);
    auto *strip = new QVBoxLayout;
    strip->setContentsMargins(layout->contentsMargins().bottom(), 0,
                              layout->contentsMargins().bottom(), 0);
    strip->addWidget(buttons);
    layout->addLayout(strip);
}

bool DeviceDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == view_ && event->type() == QEvent::Close) {
        event->ignore();
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool window_can_be_kept(const programs::Program &program, const calc::CalculatorWindow &window,
                        QWidget &dialog) {
    const std::optional<schedule::RebuildError> error = schedule::check_rebuild(program, window);
    if (!error)
        return true;
    QMessageBox box(QMessageBox::Warning, dialog.windowTitle(), QString::fromStdString(error->text),
                    QMessageBox::Ok, &dialog);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

// Shows the calculator window in its dialog until the person closes it or
// puts it into the schedule. The calculator's view sets the application's
// font for its lists; the schedule's dialogs keep theirs.
bool run_device_dialog(calc::CalculatorWindow &window, gui::QtMessageBox &box, bool activated,
                       const DeviceDialog::Put &put, QWidget *parent) {
    const QFont font = QApplication::font();
    bool accepted = false;
    {
        DeviceDialog dialog(window, activated, put, parent);
        box.set_parent(&dialog);
        accepted = dialog.exec() == QDialog::Accepted;
        box.set_parent(parent);
    }
    QApplication::setFont(font);
    return accepted;
}

} // namespace schedule_gui
