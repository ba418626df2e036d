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

// Where the person's caret and selection stand in a field.
struct Caret {
    int cursor;
    int start; // of the selection, -1 without one
    int length;
    bool operator==(const Caret &) const = default;
};

Caret caret_of(const QLineEdit &edit) {
    return {edit.cursorPosition(), edit.selectionStart(), edit.selectionLength()};
}

void restore(QLineEdit &edit, const Caret &caret) {
    if (caret.length <= 0)
        edit.setCursorPosition(caret.cursor);
    else if (caret.cursor == caret.start) // selected leftwards
        edit.setSelection(caret.start + caret.length, -caret.length);
    else
        edit.setSelection(caret.start, caret.length);
}

} // namespace

void sync_list(QComboBox &combo, const calc::Control &control) {
    QLineEdit &edit = *combo.lineEdit();
    const QSignalBlocker block_combo(&combo);
    const QSignalBlocker block_edit(&edit);
    const QString typed = edit.text();
    const Caret caret = caret_of(edit);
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
    // person is typing; the caret and selection stay where they were. A text
    // the program wrote is read from its start.
    if (edit.text() != typed)
        edit.setCursorPosition(0);
    else if (caret_of(edit) != caret)
        restore(edit, caret);
}

} // namespace gui
