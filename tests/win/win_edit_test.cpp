// A person's edit of a box in the Win32 view and its end, on the real
// ln_calc window with keys and clicks through the system's input queue:
// each way of leaving the box ends its edit once, a box left without a
// keystroke has no edit to end, the window's own boxes do not end it, the
// caret stays where the person put it when the program keeps their text, a
// pasted tab or line end never shows, and the text of an input method's
// composition reaches the window as it ends, ending the edit.
#include "ln_calc_fixture.h"
#include "modal_watch.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

// The temperature box has no Leave of its own: the test counts its ends.
// The steps are public, for the table of the ways an edit ends.
class EditEnds : public win_test::LnCalcWindow {
  public:
    void SetUp() override {
        LnCalcWindow::SetUp();
        window_->form().on_leave("TxtTemp_voz", [this] { ++leaves_; });
    }

    using LnCalcWindow::press;
    using LnCalcWindow::settle;
    using LnCalcWindow::text;

    HWND window() const { return view_->handle(); }
    HWND control(const char *name) const { return view_->control(name); }
    HWND box() const { return control("TxtTemp_voz"); }

    void click_at(HWND window, POINT point) {
        ClientToScreen(window, &point);
        SetCursorPos(point.x, point.y);
        std::array<INPUT, 2> buttons{};
        buttons[0].type = buttons[1].type = INPUT_MOUSE;
        buttons[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        buttons[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, buttons.data(), static_cast<int>(sizeof(INPUT)));
        settle();
    }

    void click_middle(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        click_at(window, {client.right / 2, client.bottom / 2});
    }

    // A point of the window's own client area with no control on it.
    POINT empty_point() const {
        RECT client{};
        GetClientRect(window(), &client);
        for (LONG y = 2; y < client.bottom; y += 4)
            for (LONG x = 2; x < client.right; x += 4)
                if (ChildWindowFromPointEx(window(), {x, y}, CWP_ALL) == window())
                    return {x, y};
        ADD_FAILURE() << "no empty space in the window";
        return {0, 0};
    }

  protected:
    void put_on_clipboard(const std::wstring &text) {
        ASSERT_TRUE(OpenClipboard(window()));
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }

    std::string model_text() const { return window_->form().text("TxtTemp_voz"); }

    DWORD caret() const {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(box(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, end);
        return end;
    }

    int leaves_ = 0;
};

struct EditEnd {
    const char *what;
    std::function<void(EditEnds &)> end;
};

class EachEditEnd : public EditEnds, public ::testing::WithParamInterface<EditEnd> {};

// Two keystrokes, then the end of the edit: the box's Leave runs once, and
// once only, whatever comes after it without a keystroke.
TEST_P(EachEditEnd, EndsTheEditOnce) {
    focus("TxtTemp_voz");
    press('1');
    press('8');
    EXPECT_EQ(leaves_, 0);
    GetParam().end(*this);
    EXPECT_EQ(leaves_, 1);
    EXPECT_EQ(model_text(), "18");
    focus("TxtTemp_voz");
    press(VK_TAB);
    click_middle(control("TxtTemp_max"));
    EXPECT_EQ(leaves_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EachEditEnd,
    ::testing::Values(
        EditEnd{"Tab", [](EditEnds &t) { t.press(VK_TAB); }},
        EditEnd{"ShiftTab", [](EditEnds &t) { t.press(VK_TAB, VK_SHIFT); }},
        EditEnd{"Enter",
                [](EditEnds &t) {
                    t.press(VK_RETURN);
                    EXPECT_EQ(t.text("Label5").rfind("Теплоотдача прибора ЛН 1-300-8=", 0), 0u);
                }},
        EditEnd{"ClickOnAnotherBox", [](EditEnds &t) { t.click_middle(t.control("TxtTemp_max")); }},
        EditEnd{"ClickOnAButton", [](EditEnds &t) { t.click_middle(t.control("Cmd_sec_plus")); }},
        EditEnd{"ClickOnEmptySpace",
                [](EditEnds &t) {
                    t.click_at(t.window(), t.empty_point());
                    EXPECT_EQ(GetFocus(), t.box()); // the focus stays
                }},
        EditEnd{"AnotherWindowActive",
                [](EditEnds &t) {
                    const HWND other =
                        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
                    SetForegroundWindow(other);
                    t.settle();
                    DestroyWindow(other);
                    SetForegroundWindow(t.window());
                    t.settle();
                    EXPECT_EQ(GetFocus(), t.box()); // back, with no new edit
                }}),
    [](const auto &info) { return std::string(info.param.what); });

// «О программе» (F1) and the regimes table (F2) take the focus while they
// are up and give it back to the box: the edit goes on.
TEST_F(EditEnds, TheWindowsOwnBoxesDoNotEndTheEdit) {
    focus("TxtTemp_voz");
    press('1');
    win_test::ModalWatch watch(window(), [](HWND) { send_key(VK_ESCAPE); });
    press(VK_F1);
    press(VK_F2);
    ASSERT_EQ(watch.seen().size(), 2u);
    EXPECT_EQ(GetFocus(), box());
    EXPECT_EQ(leaves_, 0);
    press('8');
    EXPECT_EQ(model_text(), "18");
    press(VK_TAB);
    EXPECT_EQ(leaves_, 1);
}

TEST_F(EditEnds, ABoxLeftWithoutAKeystrokeHasNoEditToEnd) {
    focus("TxtTemp_voz");
    press(VK_TAB);
    press(VK_TAB, VK_SHIFT);
    press(VK_RETURN);
    EXPECT_EQ(leaves_, 0);
}

// The caret stays where the person put it: typing in the middle of the
// text goes on there.
TEST_F(EditEnds, TheCaretStaysWhereThePersonPutIt) {
    focus("TxtTemp_voz");
    press('1');
    press('8');
    press(VK_HOME);
    press('2');
    EXPECT_EQ(text("TxtTemp_voz"), "218");
    EXPECT_EQ(caret(), 1u);
    press(VK_RIGHT);
    press(VK_BACK);
    EXPECT_EQ(text("TxtTemp_voz"), "28");
    EXPECT_EQ(model_text(), "28");
    EXPECT_EQ(caret(), 1u);
}

// In a list's field too, where the text typed is one of the list's entries
// and the model chooses it.
TEST_F(EditEnds, TheCaretStaysInAListFieldWhoseTextIsAnEntry) {
    focus("Combo1");
    press(VK_HOME);
    press(VK_DELETE);
    press('5');
    EXPECT_EQ(text("Combo1"), "500");
    EXPECT_EQ(SendMessageW(view_->control("Combo1"), CB_GETCURSEL, 0, 0), 1);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(view_->control("Combo1"), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);
}

// A box holds one line: a tab or a line end pasted into it is dropped, in
// the box as in the model, and the caret stands after the pasted text.
TEST_F(EditEnds, APastedTabOrLineEndNeverShows) {
    struct Paste {
        const wchar_t *pasted;
        bool in_the_middle; // else over the whole text
        const char *shown;
        DWORD caret;
    };
    for (const Paste &paste :
         {Paste{L"1\t8", false, "18", 2}, Paste{L"1\r\n8", false, "18", 2},
          Paste{L"1\n8\n", false, "18", 2}, Paste{L"1\r\n8", true, "2180", 3}}) {
        const std::wstring pasted = paste.pasted;
        put_on_clipboard(pasted);
        focus("TxtTemp_voz");
        if (paste.in_the_middle) {
            press('2');
            press('0');
            press(VK_LEFT);
        }
        press('V', VK_CONTROL);
        EXPECT_EQ(model_text(), paste.shown) << win::utf8(pasted);
        EXPECT_EQ(text("TxtTemp_voz"), paste.shown) << win::utf8(pasted);
        EXPECT_EQ(caret(), paste.caret) << win::utf8(pasted);
        press(VK_TAB, VK_SHIFT);
    }
}

// A box and a list's field take as much of a long paste as the model keeps
// of it, 32767 characters, with a tab in it too.
TEST_F(EditEnds, ALongPasteKeepsWhatTheModelKeeps) {
    const std::size_t kept = calc::Form::longest_field_text;
    for (const std::wstring &pasted :
         {std::wstring(40000, L'7'), std::wstring(kept - 1, L'7') + L"\t77"}) {
        put_on_clipboard(pasted);
        for (const char *field : {"TxtTemp_voz", "Combo1"}) {
            focus(field);
            press('V', VK_CONTROL);
            EXPECT_EQ(window_->form().text(field), std::string(kept, '7')) << field;
            EXPECT_EQ(text(field), std::string(kept, '7')) << field;
        }
    }
}

// What an input method shows in the box while the person composes is not
// typed yet: the window takes it as one edit when the composition ends,
// and the composition's end ends the edit.
TEST_F(EditEnds, AComposedTextIsOneEditAndItsEnd) {
    focus("TxtTemp_voz");
    SendMessageW(box(), WM_IME_STARTCOMPOSITION, 0, 0);
    SendMessageW(box(), WM_CHAR, L'1', 0);
    SendMessageW(box(), WM_CHAR, L'2', 0);
    settle();
    EXPECT_EQ(text("TxtTemp_voz"), "12");
    EXPECT_EQ(model_text(), "20");
    EXPECT_EQ(text("Lbl_Delta_T"), "T=60 °C");
    SendMessageW(box(), WM_IME_ENDCOMPOSITION, 0, 0);
    settle();
    EXPECT_EQ(model_text(), "12");
    // (90 + 70) / 2 - 12
    EXPECT_EQ(text("Lbl_Delta_T"), "T=68 °C");
    EXPECT_EQ(leaves_, 1);
    EXPECT_EQ(GetFocus(), box());
    press(VK_TAB);
    EXPECT_EQ(leaves_, 1);
}

// A composition that leaves the text as it was is no edit; one still open
// when the person leaves the box is typed first.
TEST_F(EditEnds, ACompositionLeftAsItWasIsNoEdit) {
    focus("TxtTemp_voz");
    SendMessageW(box(), WM_IME_STARTCOMPOSITION, 0, 0);
    SendMessageW(box(), WM_IME_ENDCOMPOSITION, 0, 0);
    settle();
    EXPECT_EQ(leaves_, 0);
    SendMessageW(box(), WM_IME_STARTCOMPOSITION, 0, 0);
    SendMessageW(box(), WM_CHAR, L'5', 0);
    press(VK_TAB);
    EXPECT_EQ(model_text(), "5");
    EXPECT_EQ(text("Lbl_Delta_T"), "T=75 °C");
    EXPECT_EQ(leaves_, 1);
}

} // namespace
