// The keys of the Win32 view on the real ln_calc window: Tab goes down the
// window, Enter presses the calculate button or a focused push button, an
// arrow key in a closed list is a pick, a list left shows no selection, a
// list reached by Tab has its text selected, and F4 opens a list's
// drop-down with all of its entries in sight. The keys go through the
// system's input queue, as a person's do.
#include "ln_calc_fixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

using LnCalcKeys = win_test::LnCalcWindow;

TEST_F(LnCalcKeys, TabGoesDownTheWindowAndRoundAgain) {
    // The two lists side by side; the device frame line by line, each box
    // before its steppers; the temperature frame; the calculate button.
    const std::vector<std::string> order = {
        "Combo2",      "Combo3",      "Tip",          "Cmd_tip_plus",  "Cmd_tip_minus",
        "Combo1",      "Sekchia",     "Cmd_sec_plus", "Cmd_sec_minus", "TxtTemp_max",
        "TxtTemp_min", "TxtTemp_voz", "cmdRaschet"};
    std::vector<std::string> seen = {focused()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        press(VK_TAB);
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, order);
    press(VK_TAB);
    EXPECT_EQ(focused(), "Combo2");
    press(VK_TAB, VK_SHIFT);
    EXPECT_EQ(focused(), "cmdRaschet");
    press(VK_TAB, VK_SHIFT);
    EXPECT_EQ(focused(), "TxtTemp_voz");
}

TEST_F(LnCalcKeys, EnterInABoxCalculates) {
    focus("TxtTemp_voz");
    press(VK_RETURN);
    EXPECT_EQ(text("Label5").rfind("Теплоотдача прибора ЛН 1-300-8=", 0), 0u) << text("Label5");
    EXPECT_EQ(text("Label8").rfind("Расход теплоносителя через прибор=", 0), 0u);
}

TEST_F(LnCalcKeys, EnterOnAFocusedStepperPressesThatStepper) {
    focus("Cmd_sec_plus");
    press(VK_RETURN);
    EXPECT_EQ(text("Sekchia"), "9");
    EXPECT_EQ(text("Label5"), "Теплоотдача прибора");
}

TEST_F(LnCalcKeys, ArrowDownInAClosedListIsAPick) {
    focus("Combo1");
    press(VK_DOWN);
    EXPECT_EQ(text("Combo1"), "500");
    // The pick's handling rebuilt the designation.
    EXPECT_EQ(text("cmdRaschet"), "Произвести расчёт теплопроизводительности прибора ЛН 1-500-8");
    char shown[256] = {};
    GetWindowTextA(view_->control("Combo1"), shown, 256);
    EXPECT_STREQ(shown, "500");
}

TEST_F(LnCalcKeys, AListLeftAfterAPickShowsNoSelection) {
    focus("Combo1");
    press(VK_DOWN);
    press(VK_TAB);
    EXPECT_EQ(focused(), "Sekchia");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(view_->control("Combo1"), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, end);
}

// A list's field reached by Tab, left and reached again, has its text
// selected: a key typed replaces it.
TEST_F(LnCalcKeys, AKeyTypedInAListReachedByTabReplacesItsText) {
    focus("Combo1");
    press(VK_TAB);
    press(VK_TAB, VK_SHIFT);
    press('5');
    EXPECT_EQ(text("Combo1"), "5");
}

TEST_F(LnCalcKeys, F4OpensTheDropDownWithEveryEntryInSight) {
    focus("Combo1");
    press(VK_F4);
    const HWND combo = view_->control("Combo1");
    ASSERT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    const auto entries = SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0);
    EXPECT_EQ(entries, 9); // the sizes from 300 to 2000
    RECT inside{};
    GetClientRect(info.hwndList, &inside);
    EXPECT_GE(inside.bottom - inside.top,
              entries * SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0), 0);
    press(VK_ESCAPE);
    EXPECT_FALSE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(text("Combo1"), "300");
    // The drop-down took the Escape: the window stays.
    EXPECT_FALSE(closed_);
}

} // namespace
