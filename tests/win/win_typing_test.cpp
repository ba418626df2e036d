// lidorna_calc.exe as a person types into it, started as a user starts it
// and typed into key by key through the system's input queue: the section
// box takes 1 and then 2 as 12 and keeps it when Tab leaves the box; 1
// alone is raised to the least count, 3, only as Tab leaves the box.
#include "control_text.h"
#include "form_window.h"
#include "programs.h"
#include "utf16.h"
#include "windows_api.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

struct Search {
    DWORD process_id;
    HWND found;
};

HWND window_of(DWORD process_id) {
    Search search{process_id, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM l) -> BOOL {
            auto *s = reinterpret_cast<Search *>(l);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t name[64] = {};
            GetClassNameW(hwnd, name, 64);
            if (owner == s->process_id && IsWindowVisible(hwnd) &&
                std::wstring(name) == L"HeatingCalculatorWindow") {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The dialog item number of the program's control: its row of the table.
int control_id(const char *program, const char *control) {
    SilentMessageBox boxes;
    const auto model = programs::find(program)->make_window(',', boxes);
    const auto &controls = model->form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == control)
            return win::FormWindow::first_control_id + static_cast<int>(i);
    return 0;
}

// A window of the window's, inside its frames too.
HWND item_of(HWND window, int id) {
    struct Item {
        int id;
        HWND found;
    } item{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND hwnd, LPARAM l) -> BOOL {
            auto *item = reinterpret_cast<Item *>(l);
            if (GetDlgCtrlID(hwnd) != item->id)
                return TRUE;
            item->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&item));
    return item.found;
}

class LidornaTyping : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::wstring exe = win::utf16(LIDORNA_CALC_EXE);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe + L"\"";
        ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process_));
        WaitForInputIdle(process_.hProcess, 20000);
        for (int tries = 0; tries < 200 && !window_; ++tries) {
            window_ = window_of(process_.dwProcessId);
            if (!window_)
                Sleep(50);
        }
        ASSERT_TRUE(window_);
        box_ = item_of(window_, control_id("lidorna_calc", "Sekchia"));
        ASSERT_TRUE(box_);
    }

    void TearDown() override {
        if (window_)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        if (process_.hProcess) {
            EXPECT_EQ(WaitForSingleObject(process_.hProcess, 10000), WAIT_OBJECT_0);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }

    HWND focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (!GetGUIThreadInfo(process_.dwThreadId, &info))
            return nullptr;
        return info.hwndFocus;
    }

    // Waits for the focus to be in the box, or out of it.
    bool focus_in_box(bool in) const {
        for (int tries = 0; tries < 200; ++tries) {
            if ((focus() == box_) == in)
                return true;
            Sleep(20);
        }
        return false;
    }

    void press(WORD key) const {
        SetForegroundWindow(window_);
        std::array<INPUT, 2> keys{};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = key;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys.data(), static_cast<int>(sizeof(INPUT)));
    }

    // Tab from stop to stop until the box has the focus, its text selected
    // whole.
    bool reach_box() const {
        for (int stops = 0; stops < 20; ++stops) {
            if (focus() == box_)
                return true;
            const HWND before = focus();
            press(VK_TAB);
            for (int tries = 0; tries < 100 && focus() == before; ++tries)
                Sleep(20);
        }
        return focus() == box_;
    }

    std::string box_text() const { return win::utf8(win::window_text(box_)); }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    HWND box_ = nullptr;
};

TEST_F(LidornaTyping, TheSectionCountIsTakenAsTypedWhenTabLeavesTheBox) {
    struct Typing {
        const char *keys;
        const char *shown;
    };
    for (const Typing &typing : {Typing{"12", "12"}, Typing{"1", "3"}, Typing{"21", "21"}}) {
        SCOPED_TRACE(typing.keys);
        ASSERT_TRUE(reach_box());
        for (const char *key = typing.keys; *key; ++key)
            press(static_cast<WORD>(*key));
        press(VK_TAB);
        ASSERT_TRUE(focus_in_box(false));
        EXPECT_EQ(box_text(), typing.shown);
    }
}

} // namespace
