// A text the program writes into a box or a list's field is read from its
// start, however narrow the box: the required-output hints of the search
// direction, written with a decimal point, run longer than their boxes.
// What the user types keeps its cursor where the typing left it.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using gui_test::ShownWindow;
using gui_test::window_of;

struct HintCase {
    std::string_view name;
    std::string_view program;
    const char *box;
    const char *hint; // the hint at the start values, "." as the separator
};

const std::array hint_cases{
    HintCase{"melot_calc", "melot_calc", "Text1", "<1626.6072166885"},
    HintCase{"tilvar_calc", "tilvar_calc", "Text1", "<1503.03378581052"},
    HintCase{"ln_calc", "ln_calc", "Sekchia", "<1006.65"},
};

void PrintTo(const HintCase &c, std::ostream *out) {
    *out << c.name;
}

class WrittenText : public testing::TestWithParam<HintCase> {};

TEST_P(WrittenText, AHintIsShownFromItsStart) {
    const HintCase &c = GetParam();
    ShownWindow w(window_of(c.program), '.');
    w.show();
    w.key("Combo3", Qt::Key_Down);
    const auto *box = w.get<QLineEdit>(c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), c.hint);
    EXPECT_EQ(box->cursorPosition(), 0);
    // The list the user stepped keeps the cursor Qt gave the entry.
    const auto *direction = w.get<QComboBox>("Combo3");
    EXPECT_EQ(direction->lineEdit()->cursorPosition(), direction->currentText().size());
}

INSTANTIATE_TEST_SUITE_P(Rows, WrittenText, testing::ValuesIn(hint_cases),
                         [](const testing::TestParamInfo<HintCase> &info) {
                             return std::string(info.param.name);
                         });

// Typing over the hint, then into the middle of what was typed: the
// cursor goes on after each key, where the user put it.
TEST(WrittenText, TypingKeepsItsCursor) {
    ShownWindow w(window_of("melot_calc"), '.');
    w.show();
    w.key("Combo3", Qt::Key_Down);
    w.type_over("Text1", "1500");
    auto *box = w.get<QLineEdit>("Text1");
    EXPECT_EQ(box->text(), "1500");
    EXPECT_EQ(box->cursorPosition(), 4);
    box->setCursorPosition(2);
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "15700");
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_TRUE(w.boxes().empty());
}

// A pick of "Лидорна A25", which has no 155 mm size, writes 300 into the
// size list's field.
TEST(WrittenText, AListFieldThatAnotherPickWritesIsShownFromItsStart) {
    ShownWindow w(window_of("lidorna_calc"), ',');
    w.show();
    auto *sizes = w.get<QComboBox>("Combo1");
    sizes->lineEdit()->setCursorPosition(2);
    w.key("Combo2", Qt::Key_Down);
    EXPECT_EQ(sizes->currentText(), "300");
    EXPECT_EQ(sizes->lineEdit()->cursorPosition(), 0);
    EXPECT_TRUE(w.boxes().empty());
}

} // namespace
