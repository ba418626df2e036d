// The calculation sheet in the Win32 view, on the real ln_calc window: the
// context menu opens from a right click anywhere on the window, from the
// Menu key and from Shift+F10, with the window's three entries (a box's
// own editing entries above them); "Копировать расчёт" and Ctrl+C put the
// sheet on the clipboard as text and as "HTML Format", the same sheet that
// calc_script prints for the same steps. Input goes through the system's
// queue, as a person's does.
#include "clipboard_read.h"
#include "ln_calc_fixture.h"
#include "modal_watch.h"
#include "sheet_expected.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using win_test::ModalWatch;

// The entries of an open context menu, each without its keys.
std::vector<std::string> menu_entries(HWND menu_window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
    std::vector<std::string> entries;
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        std::wstring entry = text;
        entries.push_back(win::utf8(entry.substr(0, entry.find(L'\t'))));
    }
    return entries;
}

const std::vector<std::string> sheet_entries = {"Копировать расчёт", "Другие режимы…", "Печать…"};

class Sheet : public win_test::LnCalcWindow {
  protected:
    void right_click(const std::string &name) {
        RECT rect{};
        GetWindowRect(view_->control(name), &rect);
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        std::array<INPUT, 2> buttons{};
        buttons[0].type = buttons[1].type = INPUT_MOUSE;
        buttons[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
        buttons[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
        SendInput(2, buttons.data(), static_cast<int>(sizeof(INPUT)));
        settle();
    }

    void type(const std::string &name, const std::string &digits) {
        focus(name); // its text selected, as Tab leaves it
        for (const char digit : digits)
            press(static_cast<WORD>(digit));
        ASSERT_EQ(text(name), digits);
    }

    // The steps of the scenario ln_calc/sheet after its first sheet: ЛН 2-500-10
    // calculated at 90/70/20, then the window changed after the press.
    void calculate_and_change() {
        focus("Cmd_tip_plus");
        press(VK_RETURN);
        focus("Combo1");
        press(VK_DOWN);
        ASSERT_EQ(text("Combo1"), "500");
        type("Sekchia", "10");
        press(VK_RETURN);
        ASSERT_EQ(text("Label5"), "Теплоотдача прибора ЛН 2-500-10=547 вт.");
        type("TxtTemp_max", "85");
        focus("Cmd_sec_plus");
        press(VK_RETURN);
        ASSERT_EQ(text("Sekchia"), "11");
    }

    // Opens the menu and takes its first entry of the window's own.
    void copy_by_menu(const std::string &under) {
        ModalWatch watch(view_->handle(), [&](HWND menu) {
            const std::vector<std::string> entries = menu_entries(menu);
            for (std::size_t k = 0; k <= entries.size() - sheet_entries.size(); ++k)
                send_key(VK_DOWN);
            send_key(VK_RETURN);
        });
        right_click(under);
        ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32768"});
    }

    const std::vector<std::vector<std::string>> expected_ =
        win_test::expected_sheets("ln_calc/sheet");
};

TEST_F(Sheet, TheMenuOpensAnywhereWithTheWindowsEntries) {
    ASSERT_EQ(expected_.size(), 2u);
    struct Opening {
        const char *what;
        std::function<void()> open;
        bool in_field;
    };
    const std::vector<Opening> openings = {
        {"a right click on a label", [&] { right_click("Label5"); }, false},
        {"a right click on a button", [&] { right_click("cmdRaschet"); }, false},
        {"a right click on a frame", [&] { right_click("Frame1(0)"); }, false},
        {"a right click in a box", [&] { right_click("TxtTemp_voz"); }, true},
        {"a right click in a list's field", [&] { right_click("Combo1"); }, true},
        {"the Menu key on a button", [&] { focus("Cmd_sec_plus"), press(VK_APPS); }, false},
        {"Shift+F10 on a button", [&] { focus("cmdRaschet"), press(VK_F10, VK_SHIFT); }, false},
        {"the Menu key in a box", [&] { focus("TxtTemp_min"), press(VK_APPS); }, true},
    };
    for (const Opening &opening : openings) {
        SCOPED_TRACE(opening.what);
        std::vector<std::string> entries;
        ModalWatch watch(view_->handle(), [&](HWND menu) {
            entries = menu_entries(menu);
            send_key(VK_ESCAPE);
        });
        opening.open();
        ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32768"});
        std::vector<std::string> wanted = sheet_entries;
        if (opening.in_field)
            wanted.insert(wanted.begin(), {"&Отменить", "", "Вы&резать", "&Копировать", "Вст&авить",
                                           "&Удалить", "", "Выделить &всё", ""});
        EXPECT_EQ(entries, wanted);
        // Escape closed the menu, not the window.
        EXPECT_FALSE(closed_);
    }
}

TEST_F(Sheet, CopyingBeforeThePressTellsNothingIsCalculated) {
    win_test::empty_clipboard();
    copy_by_menu("Label5");
    EXPECT_EQ(win_test::clipboard_text(), win_test::windows_text(expected_.front()));
}

TEST_F(Sheet, CopyingPutsTheSheetOfTheLastPress) {
    calculate_and_change();
    for (const bool by_menu : {true, false}) {
        SCOPED_TRACE(by_menu ? "Копировать расчёт" : "Ctrl+C");
        win_test::empty_clipboard();
        if (by_menu) {
            copy_by_menu("Label8");
        } else {
            focus("Cmd_sec_minus");
            press('C', VK_CONTROL);
        }
        EXPECT_EQ(win_test::clipboard_text(), win_test::windows_text(expected_.back()));
        // The HTML of the sheet, at the offsets its header gives.
        const std::optional<std::string> html = win_test::clipboard_html();
        ASSERT_TRUE(html);
        const auto offset = [&](const std::string &key) {
            const std::size_t at = html->find(key + ":");
            return at == std::string::npos
                       ? std::string::npos
                       : static_cast<std::size_t>(std::atol(html->c_str() + at + key.size() + 1));
        };
        ASSERT_LT(offset("StartFragment"), offset("EndFragment"));
        EXPECT_EQ(html->compare(offset("StartHTML"), 6, "<html>"), 0);
        EXPECT_EQ(offset("EndHTML"), html->size());
        const std::string fragment =
            html->substr(offset("StartFragment"), offset("EndFragment") - offset("StartFragment"));
        EXPECT_EQ(fragment.rfind("<table", 0), 0u) << fragment;
        EXPECT_NE(fragment.find("Теплоотдача прибора ЛН 2-500-10=547 вт."), std::string::npos);
        EXPECT_NE(fragment.find("45/35/20"), std::string::npos);
    }
}

// A box with selected text copies that text, as a box does; once nothing
// is selected in it, Ctrl+C copies the sheet again.
TEST_F(Sheet, CtrlCInABoxWithASelectionCopiesTheSelection) {
    focus("TxtTemp_voz");
    press('C', VK_CONTROL);
    EXPECT_EQ(win_test::clipboard_text(), "20");
    press(VK_END);
    press('C', VK_CONTROL);
    EXPECT_EQ(win_test::clipboard_text(), win_test::windows_text(expected_.front()));
}

} // namespace
