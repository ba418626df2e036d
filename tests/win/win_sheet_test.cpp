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
#include "regimes_window.h"
#include "sheet_expected.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using win_test::ModalWatch;

// The entries of an open context menu, each with its keys after a tab.
std::vector<std::string> menu_entries(HWND menu_window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
    std::vector<std::string> entries;
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        entries.push_back(win::utf8(text));
    }
    return entries;
}

// The window's own entries, last in every menu of the window.
const std::vector<std::string> window_entries = {"&Копировать расчёт\tCtrl+C",
                                                 "Другие &режимы…\tF2", "&Печать…\tCtrl+P", "",
                                                 "&О программе\tF1"};

// A letter typed as a person with a Russian keyboard types it.
void type_letter(wchar_t letter) {
    std::array<INPUT, 2> keys{};
    for (INPUT &k : keys) {
        k.type = INPUT_KEYBOARD;
        k.ki.wScan = letter;
        k.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, keys.data(), static_cast<int>(sizeof(INPUT)));
}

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

    // Opens the menu over a control that is no box and takes "Копировать
    // расчёт" by its letter.
    void copy_by_menu(const std::string &under) {
        ModalWatch watch(view_->handle(), [&](HWND) { type_letter(L'к'); });
        right_click(under);
        ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32768"});
    }

    // The steps of the scenario ln_calc/regimes_output: ЛН 2-500-10 at
    // 90/70/20, not calculated.
    void choose_device() {
        focus("Cmd_tip_plus");
        press(VK_RETURN);
        focus("Combo1");
        press(VK_DOWN);
        type("Sekchia", "10");
        ASSERT_EQ(text("Label5"), "Теплоотдача прибора");
    }

    void left_click(HWND hwnd) {
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        std::array<INPUT, 2> buttons{};
        buttons[0].type = buttons[1].type = INPUT_MOUSE;
        buttons[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        buttons[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, buttons.data(), static_cast<int>(sizeof(INPUT)));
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
        std::vector<std::string> wanted = window_entries;
        if (opening.in_field)
            wanted.insert(wanted.begin(),
                          {"&Отменить\tCtrl+Z", "", "Вы&резать\tCtrl+X", "&Копировать\tCtrl+C",
                           "Вст&авить\tCtrl+V", "&Удалить\tDel", "", "Выделить &всё\tCtrl+A", ""});
        EXPECT_EQ(entries, wanted);
        // Escape closed the menu, not the window.
        EXPECT_FALSE(closed_);
    }
}

// Each entry is taken by its letter: the regimes' table, the print (its
// dialog, or the box that there is no printer), «О программе»; the copy's
// letter is taken by the copying tests below.
TEST_F(Sheet, TheWindowsEntriesAreTakenByTheirLetters) {
    struct Letter {
        wchar_t letter;
        std::wstring opens; // the class of the window it opens
        std::vector<std::wstring> titles;
    };
    const std::vector<Letter> letters = {
        {L'р', win::regimes_window_class, {L"Другие режимы теплоносителя"}},
        {L'п', L"#32770", {L"Print", L"Печать", L"Печать расчёта"}},
        {L'о', L"#32770", {L"О программе"}},
    };
    for (const Letter &letter : letters) {
        SCOPED_TRACE(win::utf8(std::wstring(1, letter.letter)));
        focus("cmdRaschet");
        std::wstring title;
        ModalWatch watch(view_->handle(), [&](HWND window) {
            if (win_test::class_of(window) == L"#32768") {
                type_letter(letter.letter);
                return;
            }
            title = win::window_text(window);
            send_key(VK_ESCAPE);
        });
        press(VK_APPS);
        ASSERT_EQ(watch.seen(), (std::vector<std::wstring>{L"#32768", letter.opens}));
        EXPECT_NE(std::find(letter.titles.begin(), letter.titles.end(), title), letter.titles.end())
            << win::utf8(title);
        EXPECT_FALSE(closed_);
        EXPECT_TRUE(IsWindowEnabled(view_->handle()));
        EXPECT_EQ(focused(), "cmdRaschet");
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

struct ShownRegimes {
    bool owned_by_the_window = false;
    bool window_disabled = false;
    std::wstring title;
    std::string air;
    std::vector<std::vector<std::string>> rows;
    bool all_in_sight = false; // every control inside the window, every row in the list
};

ShownRegimes read_regimes(HWND regimes, HWND owner) {
    ShownRegimes shown;
    shown.owned_by_the_window = GetWindow(regimes, GW_OWNER) == owner;
    shown.window_disabled = !IsWindowEnabled(owner);
    shown.title = win::window_text(regimes);
    for (HWND child = GetWindow(regimes, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (win_test::class_of(child) == L"Static")
            shown.air = win::utf8(win::window_text(child));
    const HWND list = GetDlgItem(regimes, win::regimes_list_id);
    const int count = ListView_GetItemCount(list);
    RECT client{};
    GetClientRect(regimes, &client);
    MapWindowPoints(regimes, HWND_DESKTOP, reinterpret_cast<POINT *>(&client), 2);
    shown.all_in_sight = ListView_GetCountPerPage(list) >= count;
    for (HWND child = GetWindow(regimes, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        RECT both{};
        IntersectRect(&both, &rect, &client);
        shown.all_in_sight = shown.all_in_sight && EqualRect(&both, &rect) && !IsRectEmpty(&rect);
    }
    for (int row = 0; row < count; ++row) {
        std::vector<std::string> cells;
        for (int column = win::regimes_first_column; column < win::regimes_first_column + 3;
             ++column) {
            wchar_t cell[512] = {};
            ListView_GetItemText(list, row, column, cell, 512);
            cells.push_back(win::utf8(cell));
        }
        shown.rows.push_back(cells);
    }
    return shown;
}

// F2 and the menu's "Другие режимы…" open the table over the window, which
// is disabled while it is open; Escape, Enter and Alt+F4 close it.
TEST_F(Sheet, TheRegimesTableShowsTheDeviceAtTheSixRegimes) {
    choose_device();
    const std::vector<win_test::ExpectedRegime> expected =
        win_test::expected_regimes("ln_calc/regimes_output");
    ASSERT_EQ(expected.size(), 6u);
    struct Opening {
        const char *what;
        bool by_menu;
        WORD closing_key;
        WORD modifier;
    };
    const std::array<Opening, 3> openings{{{"F2, closed by Escape", false, VK_ESCAPE, 0},
                                           {"the menu, closed by Enter", true, VK_RETURN, 0},
                                           {"F2, closed by Alt+F4", false, VK_F4, VK_MENU}}};
    for (const Opening &opening : openings) {
        SCOPED_TRACE(opening.what);
        focus("TxtTemp_max");
        std::vector<ShownRegimes> shown;
        std::vector<HWND> opened;
        ModalWatch watch(view_->handle(), [&](HWND window) {
            if (win_test::class_of(window) == L"#32768") {
                send_key(VK_DOWN); // "Копировать расчёт"
                send_key(VK_DOWN); // "Другие режимы…"
                send_key(VK_RETURN);
                return;
            }
            opened.push_back(window);
            shown.push_back(read_regimes(window, view_->handle()));
            send_key(opening.closing_key, opening.modifier);
        });
        if (opening.by_menu)
            right_click("Label5");
        else
            press(VK_F2);
        ASSERT_EQ(watch.seen().back(), win::regimes_window_class);
        ASSERT_EQ(shown.size(), 1u);
        const ShownRegimes &table = shown.front();
        EXPECT_TRUE(table.owned_by_the_window);
        EXPECT_TRUE(table.window_disabled);
        EXPECT_EQ(table.title, L"Другие режимы теплоносителя");
        EXPECT_TRUE(table.all_in_sight);
        EXPECT_EQ(table.air, "Температура воздуха в помещении, °С: " + expected.front().air);
        ASSERT_EQ(table.rows.size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row)
            EXPECT_EQ(table.rows[row],
                      (std::vector<std::string>{expected[row].inlet, expected[row].outlet,
                                                expected[row].result}));
        // Closed, and the window as it was.
        EXPECT_FALSE(IsWindow(opened.front()));
        EXPECT_TRUE(IsWindowEnabled(view_->handle()));
        EXPECT_FALSE(closed_);
        EXPECT_EQ(text("Label5"), "Теплоотдача прибора");
        EXPECT_EQ(text("TxtTemp_max"), "90");
        EXPECT_EQ(focused(), "TxtTemp_max");
    }
}

// The room left and right of the text a window draws in a part of it:
// from the part's edges to the leftmost and the rightmost column of pixels
// that differ from the part's background; -1 where there is no text.
struct Margins {
    int left = -1;
    int right = -1;
};

class WindowPixels {
  public:
    explicit WindowPixels(HWND window) {
        GetClientRect(window, &size_);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size_.right;
        info.bmiHeader.biHeight = -size_.bottom;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        const HDC screen = GetDC(window);
        void *bits = nullptr;
        bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HDC copy = CreateCompatibleDC(screen);
        const HGDIOBJ old = SelectObject(copy, bitmap_);
        BitBlt(copy, 0, 0, size_.right, size_.bottom, screen, 0, 0, SRCCOPY);
        SelectObject(copy, old);
        DeleteDC(copy);
        ReleaseDC(window, screen);
        pixels_ = static_cast<const DWORD *>(bits);
    }
    ~WindowPixels() { DeleteObject(bitmap_); }
    WindowPixels(const WindowPixels &) = delete;
    WindowPixels &operator=(const WindowPixels &) = delete;

    // The text's margins in the part, looked for a few pixels in from its
    // edges (where the rules and a header's edges are drawn); the
    // background is the colour of the first pixel looked at.
    Margins margins(const RECT &part) const {
        constexpr int edge = 3;
        const DWORD background = at(part.left + edge, part.top + edge);
        int first = -1;
        int last = -1;
        for (int y = part.top + edge; y < part.bottom - edge; ++y)
            for (int x = part.left + edge; x < part.right - edge; ++x)
                if (at(x, y) != background) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        if (first < 0)
            return {};
        return {first - part.left, part.right - 1 - last};
    }

  private:
    DWORD at(int x, int y) const {
        if (x < 0 || y < 0 || x >= size_.right || y >= size_.bottom)
            return 0;
        return pixels_[y * size_.right + x] & 0xFFFFFF;
    }

    RECT size_{};
    HBITMAP bitmap_ = nullptr;
    const DWORD *pixels_ = nullptr;
};

struct ShownAlignment {
    std::vector<std::vector<Margins>> cells; // by row, then column
    std::vector<Margins> titles;
};

ShownAlignment read_alignment(HWND regimes) {
    ShownAlignment shown;
    const HWND list = GetDlgItem(regimes, win::regimes_list_id);
    const HWND header = ListView_GetHeader(list);
    RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const WindowPixels header_pixels(header);
    std::vector<RECT> columns;
    for (int column = win::regimes_first_column; column < win::regimes_first_column + 3; ++column) {
        RECT title{};
        Header_GetItemRect(header, column, &title);
        shown.titles.push_back(header_pixels.margins(title));
        columns.push_back(title);
    }
    const WindowPixels list_pixels(list);
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        RECT bounds{};
        ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS);
        std::vector<Margins> cells;
        for (const RECT &column : columns)
            cells.push_back(
                list_pixels.margins({column.left, bounds.top, column.right, bounds.bottom}));
        shown.cells.push_back(cells);
    }
    return shown;
}

bool centred(const Margins &text) {
    return text.left >= 0 && std::abs(text.left - text.right) <= 2;
}

// As the desktop's table has them: the inlet and the outlet in the middle
// of their columns, the results from the left, the titles in the middle.
TEST_F(Sheet, TheRegimesTableAlignsItsColumnsAsTheDesktopsDoes) {
    choose_device();
    ShownAlignment shown;
    ModalWatch watch(view_->handle(), [&](HWND window) {
        shown = read_alignment(window);
        send_key(VK_ESCAPE);
    });
    press(VK_F2);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{win::regimes_window_class});
    ASSERT_EQ(shown.cells.size(), 6u);
    for (std::size_t column = 0; column < 3; ++column)
        EXPECT_TRUE(centred(shown.titles[column]))
            << "title " << column << ": " << shown.titles[column].left << " left, "
            << shown.titles[column].right << " right";
    for (std::size_t row = 0; row < shown.cells.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const std::vector<Margins> &cells = shown.cells[row];
        for (std::size_t column = 0; column < 2; ++column)
            EXPECT_TRUE(centred(cells[column])) << "column " << column << ": " << cells[column].left
                                                << " left, " << cells[column].right << " right";
        const Margins &result = cells[2];
        EXPECT_GE(result.left, 0);
        EXPECT_LE(result.left, 8);
        EXPECT_EQ(result.left, shown.cells.front()[2].left);
    }
}

// Its copy button copies the table: the heading of the sheet's regimes
// and a line a regime.
TEST_F(Sheet, TheRegimesTableCopiesItself) {
    choose_device();
    win_test::empty_clipboard();
    ModalWatch watch(view_->handle(), [&](HWND window) {
        left_click(GetDlgItem(window, win::regimes_copy_id));
        send_key(VK_ESCAPE);
    });
    press(VK_F2);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{win::regimes_window_class});
    // The heading as the sheet has it.
    const std::vector<std::string> &sheet = expected_.back();
    std::vector<std::string> wanted(sheet.end() - 7,
                                    sheet.begin() + static_cast<long>(sheet.size()) - 6);
    for (const win_test::ExpectedRegime &r : win_test::expected_regimes("ln_calc/regimes_output"))
        wanted.push_back(r.inlet + "/" + r.outlet + "/" + r.air + ": " + r.result);
    EXPECT_EQ(wanted.front(),
              "Теплоотдача при других температурах теплоносителя (вход/выход/воздух, °С)");
    EXPECT_EQ(win_test::clipboard_text(), win_test::windows_text(wanted));
    EXPECT_TRUE(win_test::clipboard_html());
    EXPECT_FALSE(closed_);
}

// Ctrl+P opens the system's print dialog, where there is a printer; under
// a system without one a box says so. Closing what opens (Escape) prints
// nothing and leaves the window as it was.
TEST_F(Sheet, PrintingWithoutAPrinterOrCancelledLeavesTheWindow) {
    choose_device();
    focus("TxtTemp_voz");
    std::vector<std::wstring> titles;
    ModalWatch watch(view_->handle(), [&](HWND window) {
        titles.push_back(win::window_text(window));
        send_key(VK_ESCAPE);
    });
    press('P', VK_CONTROL);
    // One window of the system's: its print dialog, or its box that there
    // is no printer; nothing after it.
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32770"});
    EXPECT_TRUE(titles.front() == L"Print" || titles.front() == L"Печать")
        << win::utf8(titles.front());
    EXPECT_FALSE(closed_);
    EXPECT_TRUE(IsWindowEnabled(view_->handle()));
    EXPECT_EQ(focused(), "TxtTemp_voz");
    EXPECT_EQ(text("Label5"), "Теплоотдача прибора");
    EXPECT_EQ(text("Sekchia"), "10");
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
