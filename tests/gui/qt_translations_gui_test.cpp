// Qt's own texts in Russian: the menu of a box.
#include "qt_translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each text is cut down to the bare label, so "&Copy\tCtrl+C" becomes "Copy"; contains() on the
// list matches whole entries, and a leftover mnemonic or shortcut would defeat it.
QStringList action_texts(QMenu &menu) {
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().remove('&').section('\t', 0, 0);
    return texts;
}

TEST(QtTexts, TheMenuOfABoxIsInRussian) {
    // Comes before the menu is made, since Qt translates its entries as it creates them.
    ASSERT_TRUE(gui::use_russian_qt_texts(*QCoreApplication::instance()));
    QLineEdit box;
    box.setText("90");
    // The caller owns the menu; declared after the box, it is destroyed first.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    const QStringList texts = action_texts(*menu);
    EXPECT_TRUE(texts.contains("Копировать")) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains("Вставить")) << texts.join(", ").toStdString();
    EXPECT_FALSE(texts.contains("Copy")) << texts.join(", ").toStdString();
}

} // namespace
