/*
 * Qt offers an object's class names, most derived first, to the installed factory until an
 * interface comes back. list_interface answers for a ListBox, and ListAccessible overrides name,
 * value and actions, leaving the rest to QAccessibleWidget.
 */
#include "list_accessible.h"

#include "list_box.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QStringList>

namespace gui {
namespace {

class ListAccessible : public QAccessibleWidget {
  public:
    explicit ListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // Without an accessible name the base class picks one.
            if (!list()->accessibleName().isEmpty())
                return list()->accessibleName();
            break;
        case QAccessible::Value:
            return list()->lineEdit() ? list()->lineEdit()->text() : list()->currentText();
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == showMenuAction() || action == pressAction()) {
            list()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    // The cast holds because the constructor accepts only a QComboBox.
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// The lists are ListBox widgets, which Qt knows as QComboBox.
QAccessibleInterface *list_interface(const QString &class_name, QObject *object) {
    // ListBox declares no Q_OBJECT, so its meta-object carries this name; the dynamic_cast below
    // then turns away other combo boxes, whose null result leaves them to Qt's own interface.
    if (class_name != QLatin1String("QComboBox"))
        return nullptr;
    auto *list = dynamic_cast<ListBox *>(object);
    return list ? new ListAccessible(list) : nullptr;
}

} // namespace

void use_list_accessibility() {
    QAccessible::installFactory(list_interface);
}

} // namespace gui
