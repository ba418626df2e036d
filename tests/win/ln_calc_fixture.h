// The real ln_calc window of the Win32 view in the test's own thread, on a
// "," system, with the keys going through the system's input queue as a
// person's do. The window's own message boxes are recorded, not shown.
#pragma once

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

namespace win_test {

class RecordedBoxes : public calc::MessageBox {
  public:
    void show(const std::string &text, int, const std::string &) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class LnCalcWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        window_ = ln::make_ln_calc(',', boxes_);
        view_ = std::make_unique<win::FormWindow>(*window_);
        view_->on_destroyed([this] { closed_ = true; });
        view_->show();
        SetForegroundWindow(view_->handle());
        settle();
    }

    void TearDown() override { EXPECT_TRUE(boxes_.texts.empty()); }

    // Runs the thread's messages until none has come for a moment.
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

    // A key pressed and let go while the modifier (Shift, Ctrl) is held,
    // and what it brings about.
    void press(WORD key, WORD modifier = 0) {
        send_key(key, modifier);
        settle();
    }

    // Only the key, for a modal window whose own loop is running.
    static void send_key(WORD key, WORD modifier = 0) {
        std::array<INPUT, 4> keys{};
        for (INPUT &k : keys)
            k.type = INPUT_KEYBOARD;
        keys[0].ki.wVk = modifier;
        keys[1].ki.wVk = key;
        keys[2].ki.wVk = key;
        keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
        keys[3].ki.wVk = modifier;
        keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        if (modifier)
            SendInput(4, keys.data(), static_cast<int>(sizeof(INPUT)));
        else
            SendInput(2, keys.data() + 1, static_cast<int>(sizeof(INPUT)));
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
    bool closed_ = false;
    int tries_ = 0;
};

} // namespace win_test
