// Where the Windows programs' windows open and how large. SmallScreen runs
// in a wine session of its own with a screen of 1024 x 600 at 144 dots per
// inch (1.5 times 96) and a taskbar of 48 pixels at its bottom: every
// program's window lies whole in the work area above the taskbar, frame
// and caption with it, drawn smaller with its controls and fonts in their
// proportions, at its table's place as far as the area allows, and so does
// a second copy. Copies runs on the usual screen, which has room: the next
// copy of a program opens a caption's height lower and further right, and
// a copy opened once the first has closed takes the first's place.
#include "form_window.h"
#include "message_loop.h"
#include "modal_watch.h"
#include "programs.h"
#include "regimes_window.h"
#include "utf16.h"
#include "windows_api.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

std::string shown(const RECT &r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

bool within(const RECT &inner, const RECT &outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

RECT window_rect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

// The client area on the screen.
RECT client_on_screen(HWND hwnd) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    MapWindowPoints(hwnd, HWND_DESKTOP, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// A program's window model and its view, shown.
struct Shown {
    explicit Shown(const programs::Program &program)
        : model(program.make_window(',', boxes)), view(std::make_unique<win::FormWindow>(*model)) {
        view->show();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }

    const calc::Twips &twips(const char *name) const { return model->form().at(name).place; }

    SilentMessageBox boxes;
    std::unique_ptr<calc::CalculatorWindow> model;
    std::unique_ptr<win::FormWindow> view;
};

// The taskbar: the work area stops 48 pixels above the screen's bottom
// while a test runs.
class SmallScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 600) << "run on the small screen";
        RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - 48};
        ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0));
        work_ = work;
    }
    void TearDown() override {
        RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        SystemParametersInfoW(SPI_SETWORKAREA, 0, &screen, 0);
    }

    RECT work_{};
};

TEST_F(SmallScreen, EveryWindowLiesWithinTheWorkArea) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        const Shown w(program);
        const RECT frame = window_rect(w.view->handle());
        EXPECT_TRUE(within(frame, work_)) << shown(frame) << " in " << shown(work_);
        // The calculate button and the result line are in the window, on
        // the screen.
        for (const char *name : {"cmdRaschet", "Label5"}) {
            const RECT control = window_rect(w.view->control(name));
            EXPECT_TRUE(within(control, client_on_screen(w.view->handle())))
                << name << " at " << shown(control);
            EXPECT_TRUE(within(control, work_)) << name << " at " << shown(control);
        }
    }
}

// The window and its controls are shrunk alike from their twips, to the
// pixel, and so are the fonts; the window stands at its table's place as
// far as the area allows.
TEST_F(SmallScreen, TheControlsKeepTheirProportions) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        const Shown w(program);
        const HWND window = w.view->handle();
        const RECT client = client_on_screen(window);
        const calc::Twips &table = w.twips("Form1");
        const double pixels_per_twip =
            static_cast<double>(client.bottom - client.top) / table.height;
        EXPECT_LT(pixels_per_twip, 144.0 / 1440) << "the window is drawn smaller";
        EXPECT_NEAR(client.right - client.left, table.width * pixels_per_twip, 1.0);
        for (const char *name : {"cmdRaschet", "TxtTemp_max", "Combo2", "Frame1(0)"}) {
            SCOPED_TRACE(name);
            const HWND control = w.view->control(name);
            RECT rect = window_rect(control);
            MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT *>(&rect), 2);
            const calc::Twips &place = w.twips(name);
            EXPECT_NEAR(rect.left, place.left * pixels_per_twip, 1.0);
            EXPECT_NEAR(rect.top, place.top * pixels_per_twip, 1.0);
            EXPECT_NEAR(rect.right - rect.left, place.width * pixels_per_twip, 1.0);
        }
        // "MS Sans Serif" 8.25 points bold, at the window's scale.
        LOGFONTW font{};
        GetObjectW(
            reinterpret_cast<HFONT>(SendMessageW(w.view->control("cmdRaschet"), WM_GETFONT, 0, 0)),
            sizeof font, &font);
        EXPECT_NEAR(std::abs(font.lfHeight), 8.25 / 72 * 1440 * pixels_per_twip, 1.0);
        // The table's place, moved in only as far as the window needs.
        const RECT frame = window_rect(window);
        const auto at = [&](int twips, int first, int last) {
            return std::max(first,
                            std::min(static_cast<int>(std::lround(twips * pixels_per_twip)), last));
        };
        EXPECT_NEAR(frame.left,
                    at(table.left, work_.left, work_.right - (frame.right - frame.left)), 1.0);
        EXPECT_NEAR(frame.top, at(table.top, work_.top, work_.bottom - (frame.bottom - frame.top)),
                    1.0);
    }
}

TEST_F(SmallScreen, ASecondCopyLiesWithinTheWorkAreaToo) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        const Shown first(program);
        const Shown second(program);
        const RECT one = window_rect(first.view->handle());
        const RECT other = window_rect(second.view->handle());
        EXPECT_TRUE(within(other, work_)) << shown(other) << " in " << shown(work_);
        EXPECT_FALSE(one.left == other.left && one.top == other.top) << shown(other);
    }
}

// F2's table of the other regimes opens over the window within the work
// area too.
TEST_F(SmallScreen, TheRegimesTableLiesWithinTheWorkArea) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        const Shown w(program);
        SetForegroundWindow(w.view->handle());
        SetFocus(w.view->control("cmdRaschet"));
        std::vector<RECT> tables;
        win_test::ModalWatch watch(w.view->handle(), [&](HWND table) {
            tables.push_back(window_rect(table));
            PostMessageW(table, WM_CLOSE, 0, 0);
        });
        std::array<INPUT, 2> f2{};
        for (INPUT &key : f2) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = VK_F2;
        }
        f2[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, f2.data(), static_cast<int>(sizeof(INPUT)));
        for (int tries = 0; tries < 100 && tables.empty(); ++tries) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                win::dispatch_message(*w.view, message);
            Sleep(20);
        }
        ASSERT_EQ(watch.seen(), std::vector<std::wstring>{win::regimes_window_class});
        EXPECT_TRUE(within(tables.front(), work_)) << shown(tables.front());
    }
}

// A program started as a user starts it.
class Started {
  public:
    explicit Started(const std::wstring &exe) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + exe + L"\"";
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process_))
            return;
        WaitForInputIdle(process_.hProcess, 20000);
        for (int tries = 0; tries < 200 && !window_; ++tries) {
            window_ = window_of(process_.dwProcessId);
            if (!window_)
                Sleep(50);
        }
    }
    ~Started() {
        if (window_)
            PostMessageW(window_, WM_CLOSE, 0, 0);
        if (process_.hProcess) {
            WaitForSingleObject(process_.hProcess, 10000);
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;

    HWND window() const { return window_; }

  private:
    static HWND window_of(DWORD process_id) {
        struct Search {
            DWORD process_id;
            HWND found;
        } search{process_id, nullptr};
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

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

TEST(Copies, TheNextCopyOpensACaptionLowerAndFurtherRight) {
    const std::wstring exe = win::utf16(LN_CALC_EXE);
    auto first = std::make_unique<Started>(exe);
    ASSERT_TRUE(first->window());
    const RECT one = window_rect(first->window());
    // The caption's height: from the frame's top to the client area's.
    const int step = client_on_screen(first->window()).top - one.top;
    ASSERT_GT(step, 10);
    const Started second(exe);
    ASSERT_TRUE(second.window());
    const RECT two = window_rect(second.window());
    EXPECT_EQ(two.left, one.left + step);
    EXPECT_EQ(two.top, one.top + step);
    {
        const Started third(exe);
        ASSERT_TRUE(third.window());
        EXPECT_EQ(window_rect(third.window()).left, one.left + 2 * step);
        EXPECT_EQ(window_rect(third.window()).top, one.top + 2 * step);
    }
    // The first closed: its place is free for the next copy.
    first.reset();
    const Started again(exe);
    ASSERT_TRUE(again.window());
    EXPECT_EQ(window_rect(again.window()).left, one.left);
    EXPECT_EQ(window_rect(again.window()).top, one.top);
}

// A window of another program at the place (lidorna_calc's table has the
// same place and size as ln_calc's) is no copy of this one.
TEST(Copies, AnotherProgramsWindowTakesNoPlace) {
    const programs::Program &ln = *programs::find("ln_calc");
    RECT alone{};
    {
        const Shown own(ln);
        alone = window_rect(own.view->handle());
    }
    const Started other(win::utf16(LIDORNA_CALC_EXE));
    ASSERT_TRUE(other.window());
    EXPECT_EQ(window_rect(other.window()).left, alone.left);
    const Shown again(ln);
    EXPECT_EQ(window_rect(again.view->handle()).left, alone.left);
    EXPECT_EQ(window_rect(again.view->handle()).top, alone.top);
}

} // namespace
