#include "list_box.h"

#include "shared_palette.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace gui {
namespace {

constexpr const char *stand_in_name = "gui::ListBox stand-in completer";

// A completer that no field keeps, one for all the lists of a window: the
// window's lists lend it to their fields while those are given to them.
QCompleter *stand_in_completer(QWidget &window) {
    auto *stand_in =
        window.findChild<QCompleter *>(QLatin1String(stand_in_name), Qt::FindDirectChildrenOnly);
    if (!stand_in) {
        stand_in = new QCompleter(&window);
        stand_in->setObjectName(QLatin1String(stand_in_name));
    }
    return stand_in;
}

} // namespace

ListBox::ListBox(QWidget *parent) : QComboBox(parent) {
    // The text field is given directly: setEditable() would build the
    // drop-down now. A field that comes with a completer gets none of
    // QComboBox's own; the stand-in is taken back at once.
    auto *field = new QLineEdit(this);
    field->setCompleter(stand_in_completer(*window()));
    setLineEdit(field);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Leaving the field with a text that names an entry would otherwise
    // choose that entry and report it as a pick; here typing picks nothing.
    QObject::disconnect(field, &QLineEdit::editingFinished, this, nullptr);
}

// The drop-down takes the list's font as it is built, when first opened.
void ListBox::showPopup() {
    if (!opened_) {
        opened_ = true;
        QEvent font_change(QEvent::FontChange);
        QComboBox::changeEvent(&font_change);
    }
    QComboBox::showPopup();
}

// Until the list is first opened, a change of its font reaches its field
// and its own drawing, not the drop-down, which is not built yet. Its size
// hint is not used: the list has the size of its control.
void ListBox::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange && !opened_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

// As QComboBox draws itself, in the shared palette of the same colours.
void ListBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = shared_palette(*this, option.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace gui
