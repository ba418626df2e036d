// A person typing into the windows by the keyboard, offscreen: each key
// that changes a box's or list field's text is one edit of the model, and
// leaving the field ends the edit. The section box raises a count below 3
// only when the edit ends; a list field takes only its entries then, any
// other text is put back. The caret stays where the typing left it.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gui_test::ShownWindow;
using gui_test::window_of;

const QString lidorna_design = QStringLiteral("Произвести расчёт теплопроизводительности прибора "
                                              "Лидорна 1-155-");
const QString ln_design = QStringLiteral("Произвести расчёт теплопроизводительности прибора "
                                         "ЛН 1-");

// The window shown and active, the focus brought to the field by Tab, its
// text selected.
void enter_field(ShownWindow &w, const char *field) {
    w.show();
    w.view().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view()));
    QWidget *widget = w.get<QWidget>(field);
    ASSERT_NE(widget, nullptr) << field;
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(w.focused_control(), field);
    if (auto *list = qobject_cast<QComboBox *>(widget))
        list->lineEdit()->selectAll();
    else
        static_cast<QLineEdit *>(widget)->selectAll();
}

// Key by key to the widget with the focus, as the keyboard sends them; a
// tab is the Tab key.
void press_keys(const char *keys) {
    for (const char *key = keys; *key; ++key) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (*key == '\t')
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::keyClick(focus, *key);
    }
}

void paste(const char *text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

constexpr int no_list = -2;

struct Typing {
    std::string_view name;
    std::string_view program;
    char separator;
    const char *field;
    const char *pasted; // over the field's selected text, before the keys
    const char *keys;   // '\t' is Tab
    // What the widgets and the model show after.
    std::vector<std::pair<const char *, QString>> shown;
    int index = no_list;          // the list field's chosen entry
    std::int16_t section_max = 0; // 0: not looked at
};

void PrintTo(const Typing &c, std::ostream *out) {
    *out << c.name;
}

const std::vector<Typing> typing_cases{
    {"sections_1_2_tab",
     "lidorna_calc",
     ',',
     "Sekchia",
     "",
     "12\t",
     {{"Sekchia", "12"}, {"cmdRaschet", lidorna_design + "12"}}},
    // Below the family's least count only once the edit ends.
    {"sections_1_tab",
     "lidorna_calc",
     ',',
     "Sekchia",
     "",
     "1\t",
     {{"Sekchia", "3"}, {"cmdRaschet", lidorna_design + "3"}}},
    {"sections_1_still_typing", "lidorna_calc", ',', "Sekchia", "", "1", {{"Sekchia", "1"}}},
    {"pasted_tab_dropped", "lidorna_calc", ',', "Sekchia", "12\t", "", {{"Sekchia", "12"}}},
    {"pasted_line_end_dropped", "lidorna_calc", ',', "Sekchia", "1\n2", "\t", {{"Sekchia", "12"}}},
    // Not a size: the field goes back to the size it held.
    {"size_600_put_back",
     "ln_calc",
     ',',
     "Combo1",
     "",
     "600\t",
     {{"Combo1", "300"}, {"cmdRaschet", ln_design + "300-8"}},
     0,
     50},
    // A size: picked as by the drop-down, with its section bound.
    {"size_750_picked",
     "ln_calc",
     ',',
     "Combo1",
     "",
     "750\t",
     {{"Combo1", "750"}, {"cmdRaschet", ln_design + "750-8"}},
     2,
     16},
    // The head follows each key, read with the system's decimal sign.
    {"inlet_decimal_comma",
     "lidorna_calc",
     ',',
     "TxtTemp_max",
     "",
     "90,5",
     {{"TxtTemp_max", "90,5"}, {"Lbl_Delta_T", "T=60,25 °C"}}},
    {"inlet_decimal_point",
     "lidorna_calc",
     '.',
     "TxtTemp_max",
     "",
     "90.5\t",
     {{"TxtTemp_max", "90.5"}, {"Lbl_Delta_T", "T=60.25 °C"}}},
};

class TypedByKeys : public testing::TestWithParam<Typing> {};

TEST_P(TypedByKeys, ReachTheModelKeyByKeyAndEndWithTheEdit) {
    const Typing &c = GetParam();
    ShownWindow w(window_of(c.program), c.separator);
    enter_field(w, c.field);
    if (*c.pasted)
        paste(c.pasted);
    press_keys(c.keys);
    const calc::Form &form = w.model().form();
    for (const auto &[name, text] : c.shown) {
        EXPECT_EQ(w.text(name), text) << name;
        EXPECT_EQ(form.text(name), text.toStdString()) << name;
    }
    if (c.index != no_list) {
        EXPECT_EQ(form.at(c.field).index, c.index);
        EXPECT_EQ(w.get<QComboBox>(c.field)->currentIndex(), c.index);
    }
    if (c.section_max) {
        EXPECT_EQ(w.int16_variable("UpDown_sec_Max"), c.section_max);
    }
    EXPECT_TRUE(w.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, TypedByKeys, testing::ValuesIn(typing_cases),
                         [](const testing::TestParamInfo<Typing> &info) {
                             return std::string(info.param.name);
                         });

// Every way out of the section box ends its edit: the count 1 is raised.
struct Leaving {
    std::string_view name;
    void (*leave)(ShownWindow &w);
};

void PrintTo(const Leaving &c, std::ostream *out) {
    *out << c.name;
}

void click_at(QWidget &widget, QPoint at) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

const std::vector<Leaving> leaving_cases{
    {"tab", [](ShownWindow &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
    {"shift_tab",
     [](ShownWindow &) {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
     }},
    {"enter", [](ShownWindow &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
    {"click_on_a_list", [](ShownWindow &w) { w.click("Combo2"); }},
    {"click_on_a_caption", [](ShownWindow &w) { w.click("Label9"); }},
    {"click_between_the_controls",
     [](ShownWindow &w) {
         ASSERT_EQ(w.view().childAt(2, 2), nullptr);
         click_at(w.view(), {2, 2});
     }},
    {"another_window_active",
     [](ShownWindow &) {
         auto *other = new QWidget;
         other->setAttribute(Qt::WA_DeleteOnClose);
         other->show();
         other->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(other));
         other->close();
     }},
};

class LeavingTheBox : public testing::TestWithParam<Leaving> {};

TEST_P(LeavingTheBox, EndsItsEditOnce) {
    ShownWindow w(window_of("lidorna_calc"), ',');
    enter_field(w, "Sekchia");
    press_keys("1");
    ASSERT_EQ(w.model().form().text("Sekchia"), "1");
    GetParam().leave(w);
    EXPECT_EQ(w.text("Sekchia"), "3");
    EXPECT_EQ(w.model().form().text("Sekchia"), "3");
    EXPECT_EQ(w.text("cmdRaschet"), lidorna_design + "3");
    EXPECT_FALSE(w.model().form().editing(*w.model().form().name_of("Sekchia")));
    EXPECT_TRUE(w.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, LeavingTheBox, testing::ValuesIn(leaving_cases),
                         [](const testing::TestParamInfo<Leaving> &info) {
                             return std::string(info.param.name);
                         });

// Enter ends the edit before it calculates: the calculation counts 3
// sections.
TEST(LeavingTheBox, EnterCalculatesWithTheEndedEdit) {
    ShownWindow w(window_of("lidorna_calc"), ',');
    enter_field(w, "Sekchia");
    press_keys("1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(w.text("Label5"), "Теплоотдача прибора Лидорна 1-155-3=98 вт.");
}

// The program's message box takes the focus while a key is handled: the
// person is still in the box when it closes, and goes on typing there.
TEST(LeavingTheBox, NotByTheProgramsMessageBox) {
    ShownWindow w(window_of("lidorna_calc"), ',');
    enter_field(w, "Sekchia");
    press_keys("40");
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_EQ(w.boxes()[0].text, "Конструкция прибора не допускает количество секций больше 32");
    EXPECT_EQ(w.text("Sekchia"), "32");
    QTest::qWait(50); // every focus change the box made has arrived
    EXPECT_TRUE(w.model().form().editing(*w.model().form().name_of("Sekchia")));
    EXPECT_EQ(w.focused_control(), "Sekchia");
}

// A composition of an input method is typing: what it commits is one edit,
// and the person is still in the box; what is being composed is no edit.
TEST(InputMethod, ACommittedCompositionIsTypingNotTheEndOfTheEdit) {
    ShownWindow w(window_of("lidorna_calc"), ',');
    enter_field(w, "Sekchia");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    auto *box = w.get<QLineEdit>("Sekchia");
    const calc::Form &form = w.model().form();

    QInputMethodEvent composing(QStringLiteral("1"), {});
    QApplication::sendEvent(box, &composing);
    EXPECT_EQ(form.text("Sekchia"), "");

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("12"));
    QApplication::sendEvent(box, &committed);
    EXPECT_EQ(box->text(), "12");
    EXPECT_EQ(form.text("Sekchia"), "12");
    EXPECT_EQ(box->cursorPosition(), 2);

    QInputMethodEvent composing_more(QStringLiteral("0"), {});
    QApplication::sendEvent(box, &composing_more);
    QInputMethodEvent cancelled;
    QApplication::sendEvent(box, &cancelled);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(form.text("Sekchia"), "1"); // not raised: the edit is open
    press_keys("\t");
    EXPECT_EQ(w.text("Sekchia"), "3");
    EXPECT_TRUE(w.boxes().empty());
}

// The drop-down opened over the list field is still the field: the typed
// text stays until the person leaves, then goes back.
TEST(ListField, TheDropDownOverTheFieldDoesNotEndItsEdit) {
    ShownWindow w(window_of("ln_calc"), ',');
    enter_field(w, "Combo1");
    press_keys("600");
    auto *list = w.get<QComboBox>("Combo1");
    list->showPopup();
    list->hidePopup();
    EXPECT_EQ(list->currentText(), "600");
    EXPECT_EQ(w.model().form().text("Combo1"), "600");
    press_keys("\t");
    EXPECT_EQ(list->currentText(), "300");
    EXPECT_EQ(list->currentIndex(), 0);
}

// Typing into the middle of a list field, and undoing a key: the caret and
// the selection stay where the person had them while the list's chosen
// entry changes under the field.
TEST(ListField, TypingAndUndoKeepTheCaretAndSelection) {
    ShownWindow w(window_of("ln_calc"), ',');
    enter_field(w, "Combo1");
    QLineEdit &field = *w.get<QComboBox>("Combo1")->lineEdit();
    field.setCursorPosition(1); // 3|00
    press_keys("5");
    EXPECT_EQ(field.text(), "3500");
    EXPECT_EQ(field.cursorPosition(), 2);
    field.setSelection(1, 1); // 3[5]00
    press_keys("0");
    EXPECT_EQ(field.text(), "3000");
    field.setSelection(1, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ASSERT_EQ(field.text(), "300");
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "3000");
    EXPECT_EQ(w.get<QComboBox>("Combo1")->currentIndex(), -1);
    EXPECT_EQ(field.selectedText(), "0");
    EXPECT_EQ(field.selectionStart(), 1);
}

} // namespace
