#include "edit_end.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace gui {
namespace {

constexpr const char *watcher_name = "gui::EditEnd";

bool ends_edit(const QEvent &event) {
    switch (event.type()) {
    case QEvent::FocusOut:
        // While a drop-down or menu is open over the window, the focus moves
        // into it and back to the field when it closes.
        return static_cast<const QFocusEvent &>(event).reason() != Qt::PopupFocusReason &&
               !QApplication::activePopupWidget();
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent &>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
        return false;
    }
}

class EditEnd : public QObject {
  public:
    EditEnd(QWidget &field, std::function<void()> ended)
        : QObject(&field), field_(field), ended_(std::move(ended)) {
        setObjectName(QLatin1String(watcher_name));
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &field_ && ends_edit(*event))
            ended_();
        return false; // the field still handles the key or the focus change
    }

  private:
    QWidget &field_;
    std::function<void()> ended_;
};

} // namespace

void on_edit_end(QWidget &field, std::function<void()> ended) {
    field.installEventFilter(new EditEnd(field, std::move(ended)));
}

void stop_edit_ends(QWidget &window) {
    qDeleteAll(window.findChildren<QObject *>(QLatin1String(watcher_name)));
}

} // namespace gui
