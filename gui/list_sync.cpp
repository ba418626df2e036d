#include "list_sync.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <QStringList>

#include <string>

namespace gui {
namespace {

QStringList entries_of(const calc::Control &control) {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(control.entries.size()));
    for (const std::string &entry : control.entries)
        entries.append(QString::fromStdString(entry));
    return entries;
}

QStringList items_of(const QComboBox &combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

} // namespace

void sync_list(QComboBox &combo, const calc::Control &control) {
    QLineEdit &edit = *combo.lineEdit();
    const QSignalBlocker block_combo(&combo);
    const QSignalBlocker block_edit(&edit);
    const QString typed = edit.text();
    const int cursor = edit.cursorPosition();
    const QStringList entries = entries_of(control);
    if (items_of(combo) != entries) {
        combo.clear();
        combo.addItems(entries);
    }
    if (combo.currentIndex() != control.index)
        combo.setCurrentIndex(control.index);
    const QString text = QString::fromStdString(control.text);
    if (edit.text() != text)
        combo.setEditText(text);
    // Choosing the index may have rewritten the field with the very text the
    // user is typing; the cursor stays where it was. A text the program
    // wrote is read from its start.
    if (edit.text() == typed) {
        if (edit.cursorPosition() != cursor)
            edit.setCursorPosition(cursor);
    } else {
        edit.setCursorPosition(0);
    }
}

} // namespace gui
