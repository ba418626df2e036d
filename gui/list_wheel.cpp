#include "list_wheel.h"

#include <QComboBox>
#include <QEvent>
#include <QObject>

namespace gui {
namespace {

class WheelGate : public QObject {
  public:
    explicit WheelGate(QComboBox &list) : QObject(&list), list_(list) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != &list_ || event->type() != QEvent::Wheel || list_.hasFocus())
            return false;
        // Not taken: the wheel goes on to the frame and the window, which
        // do nothing with it.
        event->ignore();
        return true;
    }

  private:
    QComboBox &list_;
};

} // namespace

void step_by_wheel_only_when_focused(QComboBox &list) {
    // The focus by Tab and by a click only: a list that took the focus from
    // the wheel would then step by it.
    list.setFocusPolicy(Qt::StrongFocus);
    list.installEventFilter(new WheelGate(list));
}

} // namespace gui
