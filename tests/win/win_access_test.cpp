// What a screen reader hears of the Win32 view, read back as a reader reads
// it, through the window's accessible objects (AccessibleObjectFromWindow):
// a list or a box is named by the caption of the label that names it,
// never by its text; a stepper by what its press does to its box; a frame
// is a group named by its caption. A press that writes a new result line
// tells a reader of the line's new name, and one that writes the same line
// again tells nothing.
#include "control_text.h"
#include "form_window.h"
#include "programs.h"
#include "reader_cases.h"
#include "utf16.h"
#include "windows_api.h"

#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

void settle() {
    MSG message;
    for (int round = 0; round < 5; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// A program's window model and its view, shown, in a thread that can take
// the accessible objects its windows give.
class Shown {
  public:
    explicit Shown(std::string_view program)
        : model_(programs::find(program)->make_window(',', boxes_)),
          view_(std::make_unique<win::FormWindow>(*model_)) {
        view_->show();
        settle();
    }

    HWND control(const char *name) const { return view_->control(name); }
    win::FormWindow &view() { return *view_; }

  private:
    SilentMessageBox boxes_;
    std::unique_ptr<calc::CalculatorWindow> model_;
    std::unique_ptr<win::FormWindow> view_;
};

struct Reading {
    std::string name;
    long role = 0;
};

// The name and role a reader reads of the window's client area.
Reading read(HWND hwnd) {
    Reading reading;
    IAccessible *accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&accessible))) ||
        !accessible)
        return reading;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &name)) && name) {
        reading.name = win::utf8(name);
        SysFreeString(name);
    }
    VARIANT role{};
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4)
        reading.role = role.lVal;
    accessible->Release();
    return reading;
}

HWND text_field(HWND list) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    return GetComboBoxInfo(list, &parts) ? parts.hwndItem : nullptr;
}

class Reader : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
};

// The caption of the label to the left of a box or list.
constexpr std::array<reader_cases::Spoken, 8> field_cases{{
    {"ln_calc", "Combo1", "2. Монтажный размер, мм"},
    {"ln_calc", "Combo2", "Тип прибора"},
    {"ln_calc", "Combo3", "Расчёт"},
    {"ln_calc", "Sekchia", "3. Количество секций по длине"},
    {"lidorna_calc", "Tip", "1. Количество рядов по глубине (1 или 2)"},
    {"melot_calc", "Combo4", "1.Ширина кожуха В, мм."},
    {"melot_calc", "Combo7", "1.Материал планок."},
    {"tilvar_calc", "Sekchia", "3. Длина кожуха L, мм."},
}};

// The control is read by that name, and with that role where one is
// given; a list's text field, which takes the list's focus, by the list's
// name too.
void expect_read(const reader_cases::Spoken &c, long role = 0) {
    SCOPED_TRACE(std::string(c.program) + " " + c.control);
    Shown w(c.program);
    const HWND control = w.control(c.control);
    ASSERT_NE(control, nullptr);
    const Reading reading = read(control);
    EXPECT_EQ(reading.name, c.text);
    if (role != 0) {
        EXPECT_EQ(reading.role, role);
    }
    if (const HWND field = text_field(control); field && field != control) {
        EXPECT_EQ(read(field).name, c.text);
    }
}

TEST_F(Reader, AListOrBoxIsNamedByItsLabel) {
    for (const reader_cases::Spoken &c : field_cases)
        expect_read(c);
}

TEST_F(Reader, AStepperIsNamedByWhatItsPressDoes) {
    for (const reader_cases::Spoken &c : reader_cases::steppers)
        expect_read(c);
}

TEST_F(Reader, AFrameIsAGroupNamedByItsCaption) {
    for (const reader_cases::Spoken &c : reader_cases::frames)
        expect_read(c, ROLE_SYSTEM_GROUPING);
}

// In every program's window, no list is named by its text.
TEST_F(Reader, NoListIsNamedByItsText) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        Shown w(program.name);
        int lists = 0;
        for (const char *name : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6",
                                 "Combo7", "Combo8", "Combo9", "Combo10"}) {
            const HWND list = w.control(name);
            if (!list || !IsWindowVisible(list))
                continue;
            ++lists;
            const Reading reading = read(list);
            EXPECT_FALSE(reading.name.empty()) << name;
            EXPECT_NE(reading.name, win::utf8(win::window_text(list))) << name;
        }
        EXPECT_GT(lists, 0);
    }
}

// The name changes a reader is told of, while a test listens.
std::vector<HWND> renamed;

void CALLBACK keep_renamed(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                           DWORD) {
    if (event == EVENT_OBJECT_NAMECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF)
        renamed.push_back(hwnd);
}

TEST_F(Reader, ANewResultLineIsToldToTheReader) {
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &keep_renamed,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    for (const reader_cases::ResultCase &c : reader_cases::result_lines) {
        SCOPED_TRACE(std::string(c.program));
        Shown w(c.program);
        const HWND line = w.control("Label5");
        const HWND calculate = w.control("cmdRaschet");
        ASSERT_NE(line, nullptr);
        renamed.clear();
        SendMessageW(calculate, BM_CLICK, 0, 0);
        settle();
        EXPECT_EQ(win::utf8(win::window_text(line)), c.line);
        EXPECT_EQ(read(line).name, c.line);
        EXPECT_EQ(std::count(renamed.begin(), renamed.end(), line), 1);
        // The same line again is nothing new.
        renamed.clear();
        SendMessageW(calculate, BM_CLICK, 0, 0);
        settle();
        EXPECT_EQ(std::count(renamed.begin(), renamed.end(), line), 0);
    }
    UnhookWinEvent(hook);
}

} // namespace
