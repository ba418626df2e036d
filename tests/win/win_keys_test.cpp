// The keys of the Win32 view on the real ln_calc window: Tab goes down the
// window, Enter presses the calculate button or a focused push button, an
// arrow key in a closed list is a pick, a list left shows no selection,
// and F4 opens a list's drop-down with all of its entries in sight. The keys go through the
// system's input queue, as a person's do.
#include "control_text.h"
#include "form_window.h"
#include "ln_calc_window.h"
#include "message_loop.h"
#include "utf16.h"
#include "windows_api.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

class RecordedBoxes : public calc::MessageBox {
  public:
    void show(const std::string &text, int, const std::string &) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class LnCalcKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        window_ = ln::make_ln_calc(',', boxes_);
        view_ = std::make_unique<win::FormWindow>(*window_);
        view_->show();
        SetForegroundWindow(view_->handle());
        settle();
    }

    void TearDown() override { EXPECT_TRUE(boxes_.texts.empty()); }

    void settle() {
        MSG message;
        for (;;) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                win::dispatch_message(*view_, message);
            if (MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT & ~QS_TIMER,
                                            MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
                return;
        }
    }

    void press(WORD key, bool shift = false) {
        std::array<INPUT, 4> keys{};
        for (INPUT &k : keys)
            k.type = INPUT_KEYBOARD;
        keys[0].ki.wVk = VK_SHIFT;
        keys[1].ki.wVk = key;
        keys[2].ki.wVk = key;
        keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
        keys[3].ki.wVk = VK_SHIFT;
        keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        if (shift)
            SendInput(4, keys.data(), static_cast<int>(sizeof(INPUT)));
        else
            SendInput(2, keys.data() + 1, static_cast<int>(sizeof(INPUT)));
        settle();
    }

    // The control that has the focus (a list for its text field).
    std::string focused() const {
        const HWND focus = GetFocus();
        for (const calc::Control &control : window_->form().controls()) {
            if (control.kind == calc::ControlKind::Frame)
                continue; // holds the focus of its controls
            const HWND hwnd = view_->control(control.name);
            if (hwnd && hwnd != view_->handle() && (hwnd == focus || IsChild(hwnd, focus)))
                return control.name;
        }
        return "";
    }

    void focus(const std::string &name) {
        while (focused() != name && tries_++ < 40)
            press(VK_TAB);
        ASSERT_EQ(focused(), name);
    }

    // What the control shows.
    std::string text(const std::string &name) const {
        return win::utf8(win::window_text(view_->control(name)));
    }

    RecordedBoxes boxes_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    std::unique_ptr<win::FormWindow> view_;
    int tries_ = 0;
};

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
    press(VK_TAB, true);
    EXPECT_EQ(focused(), "cmdRaschet");
    press(VK_TAB, true);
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
}

} // namespace
