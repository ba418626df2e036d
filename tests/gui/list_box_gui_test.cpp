// The drop-down lists of the view: no drop-down is built before a list is
// first opened, in any window, and then it comes in the list's own font;
// the field completes nothing and typing in it picks nothing.
#include "font_setup.h"
#include "form_view.h"
#include "list_box.h"
#include "programs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// QComboBox's drop-down: a window of its own, made a child of the list.
bool has_drop_down(const QComboBox &list) {
    for (const QObject *child : list.children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return true;
    return false;
}

struct ShownList {
    ShownList() : list(new gui::ListBox(&window)) {
        list->setGeometry(10, 10, 200, 24);
        list->addItems({"LN", "LND", "Melot"});
        window.resize(300, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    gui::ListBox *list;
};

TEST(ListBox, OpensInItsOwnFontWithTheDropDownBuiltOnlyThen) {
    ShownList shown;
    QFont font = shown.list->font();
    font.setBold(true);
    font.setPointSizeF(12);
    shown.list->setFont(font);
    shown.list->setCurrentIndex(1);
    EXPECT_FALSE(has_drop_down(*shown.list));
    EXPECT_EQ(shown.list->lineEdit()->font(), font);
    shown.list->showPopup();
    ASSERT_TRUE(has_drop_down(*shown.list));
    EXPECT_EQ(shown.list->view()->window()->font(), font);
    EXPECT_EQ(shown.list->view()->font(), font);
    shown.list->hidePopup();
    // Later changes reach the drop-down at once, as QComboBox does it.
    font.setBold(false);
    shown.list->setFont(font);
    EXPECT_EQ(shown.list->view()->window()->font(), font);
}

TEST(ListBox, FieldCompletesNothingAndTypingPicksNothing) {
    ShownList shown;
    EXPECT_EQ(shown.list->completer(), nullptr);
    EXPECT_TRUE(shown.list->lineEdit()->findChildren<QCompleter *>().isEmpty());
    const QSignalSpy picks(shown.list, &QComboBox::activated);
    shown.list->setFocus();
    shown.list->lineEdit()->clear();
    QTest::keyClicks(shown.list->lineEdit(), "Me");
    EXPECT_EQ(shown.list->lineEdit()->text(), "Me"); // not completed to "Melot"
    QTest::keyClicks(shown.list->lineEdit(), "lot");
    shown.list->clearFocus(); // the field's editing finishes
    EXPECT_EQ(shown.list->currentIndex(), 0);
    EXPECT_EQ(picks.count(), 0);
}

TEST(ListBox, EveryWindowOpensWithoutADropDownOrCompleter) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        SilentMessageBox boxes;
        const auto window = program.make_window(',', boxes);
        gui::FormView view(*window);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        const auto lists = view.findChildren<QComboBox *>();
        ASSERT_FALSE(lists.isEmpty());
        for (const QComboBox *list : lists) {
            EXPECT_FALSE(has_drop_down(*list)) << list->objectName().toStdString();
            EXPECT_EQ(list->completer(), nullptr) << list->objectName().toStdString();
        }
    }
}

} // namespace
