// Tab in every program's Qt view, offscreen: the window opens with the
// focus on its first stop, and Tab goes down the window as a reader does,
// row by row and each frame in its place, passing over hidden controls.
// One row a program in the state it opens in, one in the search direction
// where a program has one, and one where hidden controls have come into
// view.
#include "gui_test_support.h"
#include "programs.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gui_test::ShownWindow;

struct TabCase {
    std::string_view name;
    std::string_view program;
    std::vector<std::string_view> steps_down; // lists stepped one entry down first
    std::vector<std::string_view> order;
};

// The radiator windows: the lists side by side; the device frame line by
// line, each box before its steppers; the temperature frame; the calculate
// button.
const std::array tab_cases{
    TabCase{"ln_calc",
            "ln_calc",
            {},
            {"Combo2", "Combo3", "Tip", "Cmd_tip_plus", "Cmd_tip_minus", "Combo1", "Sekchia",
             "Cmd_sec_plus", "Cmd_sec_minus", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz",
             "cmdRaschet"}},
    // No direction list in this edition.
    TabCase{"ln_calc_v2",
            "ln_calc_v2",
            {},
            {"Combo2", "Tip", "Cmd_tip_plus", "Cmd_tip_minus", "Combo1", "Sekchia", "Cmd_sec_plus",
             "Cmd_sec_minus", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
    TabCase{"lidorna_calc",
            "lidorna_calc",
            {},
            {"Combo2", "Combo3", "Tip", "Cmd_tip_plus", "Cmd_tip_minus", "Combo1", "Sekchia",
             "Cmd_sec_plus", "Cmd_sec_minus", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz",
             "cmdRaschet"}},
    // The convector windows: the device frame, then (Мелот) the grille
    // frame beside the temperatures, which share its row.
    TabCase{"melot_calc",
            "melot_calc",
            {},
            {"Combo2", "Combo3", "Combo4", "Combo1", "Sekchia", "Cmd_sec_plus", "Cmd_sec_minus",
             "Combo5", "Combo6", "Combo7", "Combo8", "Combo9", "TxtTemp_max", "TxtTemp_min",
             "TxtTemp_voz", "cmdRaschet"}},
    // "Мелот В": the fixed-length list in the length's place, before the
    // hidden length box; the fans box in its row below the device frame.
    TabCase{"melot_calc_with_fans",
            "melot_calc",
            {"Combo2"},
            {"Combo2", "Combo3", "Combo4", "Combo1", "Combo10", "Combo5", "Combo6", "Check1",
             "Combo7", "Combo8", "Combo9", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz",
             "cmdRaschet"}},
    TabCase{"tilvar_calc",
            "tilvar_calc",
            {},
            {"Combo2", "Combo3", "Combo4", "Combo1", "Sekchia", "Cmd_sec_plus", "Cmd_sec_minus",
             "Combo5", "Combo6", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
    // The search direction: the section or length steppers hidden, the
    // required output shown where a window has a box of its own for it.
    TabCase{"ln_calc_search",
            "ln_calc",
            {"Combo3"},
            {"Combo2", "Combo3", "Tip", "Cmd_tip_plus", "Cmd_tip_minus", "Combo1", "Sekchia",
             "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
    TabCase{"lidorna_calc_search",
            "lidorna_calc",
            {"Combo3"},
            {"Combo2", "Combo3", "Tip", "Cmd_tip_plus", "Cmd_tip_minus", "Combo1", "Sekchia",
             "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
    // The required output below the device frame, in the row of the fans
    // box, before the grille and the temperatures.
    TabCase{"melot_calc_search",
            "melot_calc",
            {"Combo3"},
            {"Combo2", "Combo3", "Combo4", "Combo1", "Combo5", "Combo6", "Text1", "Combo7",
             "Combo8", "Combo9", "TxtTemp_max", "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
    // The required output beside the temperature frame, level with the
    // inlet box: read across from it.
    TabCase{"tilvar_calc_search",
            "tilvar_calc",
            {"Combo3"},
            {"Combo2", "Combo3", "Combo4", "Combo1", "Combo5", "Combo6", "TxtTemp_max", "Text1",
             "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"}},
};

void PrintTo(const TabCase &c, std::ostream *out) {
    *out << c.name;
}

QStringList qt_names(const std::vector<std::string_view> &names) {
    QStringList list;
    for (const std::string_view name : names)
        list.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return list;
}

class TabInTheView : public testing::TestWithParam<TabCase> {};

TEST_P(TabInTheView, GoesDownTheWindowFromTheFirstStop) {
    const TabCase &c = GetParam();
    const programs::Program *program = programs::find(c.program);
    ASSERT_NE(program, nullptr) << c.program;
    ShownWindow w(program->make_window, ',');
    w.show();
    const QStringList order = qt_names(c.order);
    if (c.steps_down.empty()) {
        EXPECT_EQ(w.focused_control(), order.front());
    }
    for (const QString &list : qt_names(c.steps_down))
        w.key(list, Qt::Key_Down);
    EXPECT_EQ(w.tab_order(order.front()), order);
    EXPECT_TRUE(w.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, TabInTheView, testing::ValuesIn(tab_cases),
                         [](const testing::TestParamInfo<TabCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(TabInTheView, EveryProgramHasItsRow) {
    for (const std::string_view program :
         programs::all() | std::views::transform(&programs::Program::name))
        EXPECT_TRUE(std::any_of(tab_cases.begin(), tab_cases.end(), [&](const TabCase &c) {
            return c.program == program;
        })) << program;
}

} // namespace
