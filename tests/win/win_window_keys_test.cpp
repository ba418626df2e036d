// The window's own keys in the Win32 view, on the real ln_calc window:
// Ctrl+Q and Ctrl+W close it wherever the focus is, Escape never does, and F1 opens
// the «О программе» box (a real message box) with the program's name and
// version, what it calculates and the window's caption.
#include "ln_calc_fixture.h"
#include "modal_watch.h"
#include "programs.h"

#include <string>

namespace {

using win_test::ModalWatch;

struct ClosingKey {
    const char *what;
    WORD key;
    WORD modifier;
    const char *focus;
};

class ClosingKeys : public win_test::LnCalcWindow,
                    public ::testing::WithParamInterface<ClosingKey> {};

TEST_P(ClosingKeys, CloseTheWindow) {
    focus(GetParam().focus);
    press(GetParam().key, GetParam().modifier);
    EXPECT_TRUE(closed_);
    EXPECT_FALSE(view_->handle());
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKeys,
                         ::testing::Values(ClosingKey{"CtrlQ", 'Q', VK_CONTROL, "Combo1"},
                                           ClosingKey{"CtrlW", 'W', VK_CONTROL, "cmdRaschet"}),
                         [](const auto &info) { return std::string(info.param.what); });

using WindowKeys = win_test::LnCalcWindow;

// Escape, alone or with a modifier, and other keys with Ctrl leave the
// window open.
TEST_F(WindowKeys, OtherKeysKeepTheWindow) {
    focus("TxtTemp_max");
    press(VK_ESCAPE);
    press('E', VK_CONTROL);
    press(VK_ESCAPE, VK_SHIFT);
    press('Q');
    EXPECT_FALSE(closed_);
    EXPECT_EQ(text("TxtTemp_max"), "q");
}

struct SeenBox {
    std::wstring title;
    std::wstring text;
    bool information_icon = false;
    bool ok_only = false;
};

SeenBox read_box(HWND box) {
    SeenBox seen;
    seen.title = win::window_text(box);
    int buttons = 0;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring name = win_test::class_of(child);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if (name == L"Button")
            ++buttons;
        else if (name == L"Static" && (style & SS_TYPEMASK) == SS_ICON)
            seen.information_icon =
                reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) ==
                LoadIconW(nullptr, IDI_ASTERISK);
        else if (name == L"Static" && seen.text.empty())
            seen.text = win::window_text(child);
    }
    seen.ok_only = buttons == 1 && GetDlgItem(box, IDOK);
    return seen;
}

TEST_F(WindowKeys, F1TellsWhatTheProgramIs) {
    const programs::Program &program = *programs::find("ln_calc");
    view_->set_program(program.caption, program.summary);
    focus("TxtTemp_min");
    std::vector<SeenBox> boxes;
    ModalWatch watch(view_->handle(), [&](HWND box) {
        boxes.push_back(read_box(box));
        send_key(VK_RETURN); // its OK
    });
    press(VK_F1);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32770"});
    const SeenBox &box = boxes.front();
    EXPECT_EQ(box.title, L"О программе");
    const std::string wanted = std::string("Радиаторы ЛН и ЛНД, версия ") + CALC_VERSION + "\n\n" +
                               std::string(program.summary) + ".\n\n" +
                               win::utf8(win::window_text(view_->handle()));
    EXPECT_EQ(win::utf8(box.text), wanted);
    EXPECT_TRUE(box.information_icon);
    EXPECT_TRUE(box.ok_only);
    // The window stays as it was, the focus where it was.
    EXPECT_FALSE(closed_);
    EXPECT_EQ(focused(), "TxtTemp_min");
}

} // namespace
