// The window's own keys in every program's view, offscreen and on a real X
// server: Ctrl+Q and Ctrl+W close the window wherever the focus is; Escape
// never does (it closes an open list, a message box, a menu or a dialog);
// F1 opens the «О программе» box with the program's name, its version and
// the window's caption, and the window stays as it was.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

struct KeyCase {
    std::string_view name;
    std::string_view program;
    const char *focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::array closing_cases{
    KeyCase{"ctrl_q_in_a_box", "melot_calc", "TxtTemp_voz", Qt::Key_Q, Qt::ControlModifier},
    KeyCase{"ctrl_q_in_a_list", "ln_calc", "Combo2", Qt::Key_Q, Qt::ControlModifier},
    KeyCase{"ctrl_w_in_a_list", "tilvar_calc", "Combo6", Qt::Key_W, Qt::ControlModifier},
    KeyCase{"ctrl_w_on_a_stepper", "lidorna_calc", "Cmd_sec_plus", Qt::Key_W, Qt::ControlModifier},
};

void PrintTo(const KeyCase &c, std::ostream *out) {
    *out << c.name;
}

// The window shown and active, the focus on the named control.
void show_with_focus(ShownWindow &w, const char *control) {
    w.show();
    w.view().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view()));
    QWidget *focus = w.get<QWidget>(control);
    ASSERT_NE(focus, nullptr);
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(w.focused_control(), control);
}

class ClosingKey : public testing::TestWithParam<KeyCase> {};

TEST_P(ClosingKey, ClosesTheWindow) {
    const KeyCase &c = GetParam();
    ShownWindow w(window_of(c.program), ',');
    show_with_focus(w, c.focus);
    const QString result = w.text("Label5");
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_FALSE(w.view().isVisible());
    EXPECT_EQ(w.text("Label5"), result);
    EXPECT_TRUE(w.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ClosingKey, testing::ValuesIn(closing_cases),
                         [](const testing::TestParamInfo<KeyCase> &info) {
                             return std::string(info.param.name);
                         });

const std::array escape_cases{
    KeyCase{"in_a_box", "ln_calc", "Sekchia", Qt::Key_Escape, Qt::NoModifier},
    KeyCase{"in_a_list", "lidorna_calc", "Combo1", Qt::Key_Escape, Qt::NoModifier},
    KeyCase{"on_a_button", "ln_calc_v2", "cmdRaschet", Qt::Key_Escape, Qt::NoModifier},
};

class EscapeKey : public testing::TestWithParam<KeyCase> {};

TEST_P(EscapeKey, KeepsTheWindow) {
    const KeyCase &c = GetParam();
    ShownWindow w(window_of(c.program), ',');
    show_with_focus(w, c.focus);
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    EXPECT_TRUE(w.view().isVisible());
    EXPECT_EQ(w.focused_control(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(Rows, EscapeKey, testing::ValuesIn(escape_cases),
                         [](const testing::TestParamInfo<KeyCase> &info) {
                             return std::string(info.param.name);
                         });

// Escape in an open drop-down list, again and again, in every program: the
// list closes and the window stays.
TEST(WindowKeys, EscapeInAnOpenListTwentyTimesKeepsEveryWindow) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        show_with_focus(w, "Combo1");
        auto *list = w.get<QComboBox>("Combo1");
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QWidget *drop_down = QApplication::activePopupWidget();
            ASSERT_NE(drop_down, nullptr) << "try " << i;
            QTest::keyClick(drop_down, Qt::Key_Escape);
            QTest::qWait(10);
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "try " << i;
            ASSERT_TRUE(w.view().isVisible()) << "try " << i;
        }
    }
}

TEST(WindowKeys, EscapeInAnOpenListClosesTheListOnly) {
    ShownWindow w(window_of("ln_calc"), ',');
    show_with_focus(w, "Combo1");
    auto *sizes = w.get<QComboBox>("Combo1");
    sizes->showPopup();
    QWidget *drop_down = QApplication::activePopupWidget();
    ASSERT_NE(drop_down, nullptr);
    QTest::keyClick(drop_down, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.view().isVisible());
    EXPECT_EQ(w.text("Combo1"), "300");
}

// Each program by the name people know it by, as its row of the registry
// has it.
struct AboutCase {
    std::string_view program;
    const char *name;
};

constexpr std::array<AboutCase, 5> about_cases{{
    {"ln_calc", "Радиаторы ЛН и ЛНД"},
    {"ln_calc_v2", "Радиаторы ЛН и ЛНД, редакция 2"},
    {"lidorna_calc", "Радиаторы Лидорна"},
    {"melot_calc", "Конвекторы Мелот"},
    {"tilvar_calc", "Конвекторы Тильвар"},
}};

TEST(WindowKeys, F1TellsWhatTheProgramIs) {
    ASSERT_EQ(program_names().size(), about_cases.size());
    for (const AboutCase &c : about_cases) {
        SCOPED_TRACE(std::string(c.program));
        const programs::Program &program = *programs::find(c.program);
        ShownWindow w(window_of(c.program), ',');
        w.view().set_program(QString::fromStdString(std::string(program.caption)),
                             QString::fromStdString(std::string(program.summary)));
        show_with_focus(w, "TxtTemp_max");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(w.boxes().size(), 1u);
        const gui_test::ShownBox &box = w.boxes().front();
        EXPECT_EQ(box.title, "О программе");
        EXPECT_TRUE(
            box.text.startsWith(QString::fromUtf8(c.name) + ", версия " + CALC_VERSION + "\n\n"))
            << box.text.toStdString();
        // What it calculates, in the words of its caption.
        EXPECT_TRUE(box.text.endsWith(w.view().windowTitle())) << box.text.toStdString();
        EXPECT_TRUE(box.ok_only);
        EXPECT_TRUE(w.view().isVisible());
        EXPECT_EQ(w.focused_control(), "TxtTemp_max");
    }
}

// A program that tells what it calculates has that line in the box too.
TEST(WindowKeys, F1TellsTheProgramsSummary) {
    ShownWindow w(window_of("tilvar_calc"), ',');
    w.view().set_program("Конвекторы Тильвар", "Теплоотдача конвектора Тильвар");
    show_with_focus(w, "TxtTemp_max");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_TRUE(w.boxes().front().text.contains("\n\nТеплоотдача конвектора Тильвар.\n\n"))
        << w.boxes().front().text.toStdString();
}

} // namespace
