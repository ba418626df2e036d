// room_schedule's window in the Win32 view, real in the test's thread on a
// "." system, the keys and the mouse going through the system's input
// queue as a person's do: a room added through the calculator's own window
// and its «В ведомость…», which stays open with an edit left open in it;
// the table's keys; the schedule copied as text and as HTML Format; the
// printed pages; the regimes; the project saved and opened through the
// system's file dialogs; rooms imported from CSV with a window's device;
// the question before a changed schedule is closed.
//
// The device of the rows is ЛН 1-300-8 as ln_calc opens, at 90/70 °C and a
// room of 20 °C: 164.94055 W (shown 164.9406), 7.66 l/h; for 150 W +10 %,
// for 160 W +3 %, for 200 W -18 % (short).
#include "clipboard_read.h"
#include "control_text.h"
#include "dialog_window.h"
#include "file_printer.h"
#include "frame_names.h"
#include "matrix_window.h"
#include "modal_watch.h"
#include "programs.h"
#include "real_input.h"
#include "schedule_table.h"
#include "schedule_view.h"
#include "table_print.h"
#include "utf16.h"
#include "windows_api.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using win_schedule::ScheduleView;
using win_test::ModalWatch;

class ScheduleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                              ICC_LISTVIEW_CLASSES |
                                                                              ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        view_ = std::make_unique<ScheduleView>('.');
        view_->on_destroyed([this] { closed_ = true; });
        view_->show();
        SetForegroundWindow(view_->handle());
        settle();
    }

    void TearDown() override { view_.reset(); }

    // Runs the thread's messages, as the program's loop does, until none
    // has come for a moment.
    void settle() {
        MSG message;
        for (;;) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                view_->dispatch(message);
            if (MsgWaitForMultipleObjectsEx(0, nullptr, 30, QS_ALLINPUT & ~QS_TIMER,
                                            MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
                return;
        }
    }

    void press(WORD key, WORD modifier = 0) {
        if (modifier)
            win_script::press_with(modifier, key);
        else
            win_script::press(key);
        settle();
    }

    // Only the key, for a modal window whose own loop is running.
    static void send_key(WORD key) { win_script::press(key); }

    // The text typed into the field with the focus over what it held.
    void type_over(const std::wstring &text) {
        press(VK_HOME);
        press(VK_END, VK_SHIFT);
        ASSERT_TRUE(win_script::copy_to_clipboard(view_->handle(), text));
        press('V', VK_CONTROL);
    }

    HWND rooms() const { return view_->control(win_schedule::rooms_id); }

    int row_count() const { return ListView_GetItemCount(rooms()); }

    std::string cell(int row, int column) const {
        wchar_t text[512] = {};
        ListView_GetItemText(rooms(), row, column, text, 512);
        return win::utf8(text);
    }

    std::vector<std::string> room_names() const {
        std::vector<std::string> names;
        for (int row = 0; row < row_count(); ++row)
            names.push_back(cell(row, 1));
        return names;
    }

    void click_row(int row) {
        RECT rect{};
        ListView_GetItemRect(rooms(), row, &rect, LVIR_LABEL);
        win_script::click(rooms(), {rect.left + 4, (rect.top + rect.bottom) / 2});
        settle();
    }

    // Rooms with ln_calc's window as it opens as their device, as an import
    // adds them.
    void add_rooms(const std::vector<schedule::Room> &rooms) {
        const programs::Program &program = *programs::find("ln_calc");
        const auto window = program.make_window('.', schedule::quiet_box());
        window->activate();
        view_->add_rooms(rooms, program, *window);
        settle();
    }

    // A click in the middle of the menu bar's item of the window, not so
    // soon after one at the same place that it would be a double click.
    void click_menu_item(HWND window, int position) {
        Sleep(GetDoubleClickTime() + 50);
        RECT item{};
        ASSERT_TRUE(GetMenuItemRect(window, GetMenu(window), static_cast<UINT>(position), &item));
        POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        ScreenToClient(window, &middle);
        win_script::click(window, middle);
        settle();
    }

    // Insert, and ln_calc chosen in the list of programs.
    void open_ln_calc() {
        press(VK_INSERT);
        win_schedule::DialogWindow *choice = view_->dialog();
        ASSERT_TRUE(choice && choice->handle());
        const HWND list = GetDlgItem(choice->handle(), win_schedule::list_id);
        ASSERT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
        press(VK_RETURN);
        ASSERT_TRUE(view_->device() && view_->device()->handle());
        ASSERT_EQ(view_->device()->program().name, "ln_calc");
    }

    // «В ведомость…», the room typed into the question and Enter.
    void put_room(const std::wstring &name, const std::wstring &loss) {
        click_menu_item(view_->device()->handle(), 0);
        win_schedule::DialogWindow *question = view_->dialog();
        ASSERT_TRUE(question && question->handle());
        ASSERT_EQ(win::utf8(win::window_text(question->handle())), "Помещение");
        type_over(name);
        press(VK_TAB);
        type_over(loss);
        const HWND air = GetDlgItem(question->handle(), win_schedule::first_box_id + 2);
        EXPECT_EQ(win::utf8(win::window_text(air)), "20");
        press(VK_RETURN);
        ASSERT_EQ(view_->dialog(), nullptr);
    }

    // A folder of the test's own that the file dialogs are given.
    fs::path folder() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        const fs::path made =
            fs::path(temp) / ("schedule-test-" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(made);
        return made;
    }

    // The file dialog's box of the file's name (edt1, or the field of the
    // list cmb13, which an extended list holds) gets the path, then Enter
    // takes it; a dialog without one is closed.
    static void choose_in_dialog(HWND dialog, const fs::path &path) {
        HWND name = GetDlgItem(dialog, 0x480);
        if (const HWND combo = GetDlgItem(dialog, 0x47c); !name && combo)
            name = reinterpret_cast<HWND>(SendMessageW(combo, CBEM_GETEDITCONTROL, 0, 0));
        if (!name) {
            ADD_FAILURE() << "no box of the file's name in " << win::utf8(win::window_text(dialog));
            send_key(VK_ESCAPE);
            return;
        }
        SetWindowTextW(name, path.c_str());
        SetFocus(name);
        send_key(VK_RETURN);
    }

    std::unique_ptr<ScheduleView> view_;
    bool closed_ = false;
};

TEST_F(ScheduleWindow, AddsARoomThroughTheCalculatorsWindowAndKeepsTheWindowAsItStands) {
    open_ln_calc();
    win_schedule::DeviceWindow &device = *view_->device();
    EXPECT_EQ(GetWindow(device.handle(), GW_OWNER), view_->handle());
    EXPECT_FALSE(IsWindowEnabled(view_->handle()));
    // Its menu bar takes no room of the window's table.
    const calc::Form &form = device.window().form();
    const calc::Twips &table = form.at(form.window_name()).place;
    RECT client{};
    GetClientRect(device.handle(), &client);
    EXPECT_EQ(client.right, device.view().pixels(table.width));
    EXPECT_EQ(client.bottom, device.view().pixels(table.height));
    put_room(L"Кухня", L"150");
    const std::vector<std::string> first{"1",        "Кухня", "20",    "150", "ЛН 1-300-8",
                                         "164.9406", "7.66",  "+10 %", ""};
    ASSERT_EQ(row_count(), 1);
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(cell(0, column), first[static_cast<std::size_t>(column)]) << column;
    // The window stays for the next room, with an edit left open in its
    // temperature box: the room takes it open, and it stays open.
    ASSERT_EQ(view_->device(), &device);
    const HWND air = device.view().control("TxtTemp_voz");
    SetFocus(air);
    type_over(L"18");
    ASSERT_TRUE(device.window().form().editing(calc::ctl::TxtTemp_voz));
    put_room(L"Спальня", L"160");
    ASSERT_EQ(row_count(), 2);
    EXPECT_EQ(view_->schedule().row(1).device().form().at(calc::ctl::TxtTemp_voz).text, "18");
    EXPECT_TRUE(view_->schedule().row(1).device().form().editing(calc::ctl::TxtTemp_voz));
    EXPECT_TRUE(device.window().form().editing(calc::ctl::TxtTemp_voz));
    EXPECT_EQ(GetFocus(), air);
    // The row's air is its room's, typed in the question: its line is that
    // of 20 °C.
    EXPECT_EQ(cell(1, 7), "+3 %");
    // «Закрыть» gives the schedule back.
    click_menu_item(device.handle(), 1);
    EXPECT_EQ(view_->device(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(view_->handle()));
    EXPECT_EQ(win::utf8(win::window_text(view_->handle())),
              "Без имени* — Ведомость отопительных приборов");
}

// The table's keys, each on the chosen row, one after the other.
TEST_F(ScheduleWindow, TableKeysDuplicateMoveRemoveAndUndo) {
    add_rooms({{"Кухня", "150", "20"}, {"Спальня", "160", "20"}, {"Холл", "200", "20"}});
    SetFocus(rooms());
    click_row(0);
    struct Step {
        WORD key;
        WORD modifier;
        std::vector<std::string> rooms;
        int chosen;
    };
    const std::vector<Step> steps{
        {'D', VK_CONTROL, {"Кухня", "Кухня", "Спальня", "Холл"}, 1},
        {VK_DOWN, VK_CONTROL, {"Кухня", "Спальня", "Кухня", "Холл"}, 2},
        {VK_UP, VK_CONTROL, {"Кухня", "Кухня", "Спальня", "Холл"}, 1},
        {VK_DELETE, 0, {"Кухня", "Спальня", "Холл"}, 1},
        {'Z', VK_CONTROL, {"Кухня", "Кухня", "Спальня", "Холл"}, 1},
    };
    for (const Step &step : steps) {
        press(step.key, step.modifier);
        EXPECT_EQ(room_names(), step.rooms) << step.key;
        EXPECT_EQ(ListView_GetNextItem(rooms(), -1, LVNI_SELECTED), step.chosen) << step.key;
    }
    // A room short of its loss is marked as short: its margin below 0.
    EXPECT_EQ(cell(3, 7), "-18 %");
    // Enter opens the chosen row in its window as it was kept (ЛН 1-300-8
    // as ln_calc opens, its result line not written); Ctrl+W closes it and
    // leaves the row.
    press(VK_RETURN);
    ASSERT_NE(view_->device(), nullptr);
    win::FormWindow &device = view_->device()->view();
    EXPECT_EQ(win::utf8(win::window_text(device.control("Combo1"))), "300");
    EXPECT_EQ(win::utf8(win::window_text(device.control("Sekchia"))), "8");
    EXPECT_EQ(win::utf8(win::window_text(device.control("Label5"))), "Теплоотдача прибора");
    press('W', VK_CONTROL);
    EXPECT_EQ(view_->device(), nullptr);
    EXPECT_EQ(room_names(), steps.back().rooms);
}

TEST_F(ScheduleWindow, CopiesTheScheduleAsTextAndHtmlFormat) {
    add_rooms({{"Кухня", "150", "20"}, {"Зал; угловой", "160", "20"}});
    win_test::empty_clipboard();
    SetFocus(rooms());
    press('C', VK_CONTROL);
    std::string text;
    for (const std::string &line : schedule::schedule_text_lines(view_->schedule()))
        text += line + "\r\n";
    EXPECT_EQ(win_test::clipboard_text(), text);
    const std::optional<std::string> html = win_test::clipboard_html();
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("<!--StartFragment-->" + schedule::schedule_html(view_->schedule()) +
                         "<!--EndFragment-->"),
              std::string::npos);
    EXPECT_NE(html->find("<td>Зал; угловой</td>"), std::string::npos);
    // In a box with selected text, Ctrl+C copies that text.
    SetFocus(view_->control(win_schedule::inlet_id));
    SendMessageW(view_->control(win_schedule::inlet_id), EM_SETSEL, 0, -1);
    press('C', VK_CONTROL);
    EXPECT_EQ(win_test::clipboard_text(), "90");
}

// A schedule longer than a page: every page has the heading, the date and
// its number of the count, and the table's head row over its rows; each
// row comes once, in order, and the totals end the last page.
TEST_F(ScheduleWindow, PrintedPagesRepeatTheHeadRowAndNumberThePages) {
    std::vector<schedule::Room> many;
    for (int i = 1; i <= 90; ++i)
        many.push_back({"Помещение " + std::to_string(i), "150", "20"});
    add_rooms(many);
    const HDC dc = CreateCompatibleDC(nullptr);
    const std::vector<win_schedule::PrintedPage> pages =
        win_schedule::schedule_pages(dc, view_->schedule(), L"Объект", L"01.02.2027");
    DeleteDC(dc);
    ASSERT_GT(pages.size(), 1U);
    std::vector<std::wstring> rooms_printed;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<win_schedule::PrintedText> &texts = pages[p].texts;
        ASSERT_GE(texts.size(), 3U);
        EXPECT_EQ(texts[0].text, L"Объект");
        EXPECT_EQ(texts[1].text, L"01.02.2027");
        EXPECT_EQ(texts.back().text, win_schedule::page_number(static_cast<int>(p) + 1,
                                                               static_cast<int>(pages.size())));
        // The head row first among the ruled cells of a page with rows (the
        // totals may stand alone on the last).
        std::size_t first_cell = 0;
        while (first_cell < texts.size() && !texts[first_cell].ruled)
            ++first_cell;
        if (first_cell == texts.size() && p + 1 == pages.size())
            continue;
        ASSERT_LT(first_cell + 9, texts.size());
        for (std::size_t c = 0; c < 9; ++c) {
            EXPECT_TRUE(texts[first_cell + c].bold);
            EXPECT_EQ(texts[first_cell + c].text, win::utf16(schedule::column_titles[c]));
        }
        for (std::size_t t = first_cell + 9; t + 8 < texts.size(); t += 9)
            if (texts[t].ruled)
                rooms_printed.push_back(texts[t + 1].text);
        for (const win_schedule::PrintedText &printed : texts)
            EXPECT_LE(printed.place.bottom, texts.back().place.bottom);
    }
    ASSERT_EQ(rooms_printed.size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i)
        EXPECT_EQ(rooms_printed[i], win::utf16(many[i].name));
    const std::vector<win_schedule::PrintedText> &last = pages.back().texts;
    EXPECT_EQ(last[last.size() - 2].text, L"ЛН 1-300-8 — 90 шт.");
    EXPECT_EQ(win_schedule::page_number(2, 5), L"Страница 2 из 5");
}

// Ctrl+P opens the system's print dialog, where there is a printer; under
// a system without one a box says so. Closing what opens (Escape) prints
// nothing and leaves the window as it was.
TEST_F(ScheduleWindow, PrintingWithoutAPrinterOrCancelledLeavesTheWindow) {
    add_rooms({{"Кухня", "150", "20"}});
    SetFocus(rooms());
    std::vector<std::wstring> titles;
    ModalWatch watch(view_->handle(), [&](HWND window) {
        titles.push_back(win::window_text(window));
        send_key(VK_ESCAPE);
    });
    press('P', VK_CONTROL);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32770"});
    EXPECT_TRUE(titles.front() == L"Print" || titles.front() == L"Печать")
        << win::utf8(titles.front());
    EXPECT_TRUE(IsWindowEnabled(view_->handle()));
    EXPECT_EQ(row_count(), 1);
}

// F1: the box names the program, its version and what it does, and the
// window's caption.
TEST_F(ScheduleWindow, F1TellsWhatTheProgramIs) {
    std::wstring title;
    std::wstring text;
    ModalWatch watch(view_->handle(), [&](HWND box) {
        title = win::window_text(box);
        for (HWND child = GetWindow(box, GW_CHILD); child && text.empty();
             child = GetWindow(child, GW_HWNDNEXT))
            if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON &&
                win_test::class_of(child) == L"Static")
                text = win::window_text(child);
        send_key(VK_RETURN);
    });
    press(VK_F1);
    EXPECT_EQ(title, L"О программе");
    EXPECT_EQ(win::utf8(text), std::string("Ведомость отопительных приборов, версия ") +
                                   CALC_VERSION +
                                   "\n\nПомещения здания, отопительный прибор для каждого, итоги и "
                                   "спецификация, режимы теплоносителя.\n\nБез имени — Ведомость "
                                   "отопительных приборов");
}

// Ctrl+P and the print dialog confirmed with Enter: the schedule goes to
// the printer chosen, on landscape pages, a page for a few rooms and more
// for many.
TEST_F(ScheduleWindow, PrintsOnThePrinterChosenInLandscape) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring output = std::wstring(temp) + L"schedule-print-test.ps";
    const win_test::FilePrinter printer(output);
    ASSERT_TRUE(printer.added());
    // What a print writes, alone in the printer's file.
    const auto print = [&] {
        DeleteFileW(output.c_str());
        SetFocus(rooms());
        ModalWatch watch(view_->handle(), [&](HWND) { send_key(VK_RETURN); });
        press('P', VK_CONTROL);
        EXPECT_EQ(watch.seen(), std::vector<std::wstring>{L"#32770"}); // no box after it
        return printer.document();
    };
    add_rooms({{"Кухня", "150", "20"}});
    const std::string few = print();
    ASSERT_FALSE(few.empty());
    EXPECT_NE(few.find("%%Pages: 1\n"), std::string::npos);
    EXPECT_NE(few.find("%%Orientation: Landscape"), std::string::npos);
    add_rooms(std::vector<schedule::Room>(90, {"Холл", "200", "20"}));
    const std::string many = print();
    // The count in the document's trailer.
    const std::size_t pages = many.rfind("%%Pages: ");
    ASSERT_NE(pages, std::string::npos);
    EXPECT_GT(std::atoi(many.c_str() + pages + 9), 1) << many.substr(pages, 20);
}

TEST_F(ScheduleWindow, RegimesShowEveryRoomAtTheSixRegimes) {
    add_rooms({{"Кухня", "150", "20"}, {"Холл", "200", "20"}});
    std::vector<std::string> first_row;
    int columns = 0;
    int rows = 0;
    ModalWatch watch(view_->handle(), [&](HWND window) {
        const HWND list = GetDlgItem(window, win_schedule::matrix_list_id);
        rows = ListView_GetItemCount(list);
        columns = Header_GetItemCount(ListView_GetHeader(list));
        for (int c = 0; c < columns; ++c) {
            wchar_t text[512] = {};
            ListView_GetItemText(list, 0, c, text, 512);
            first_row.push_back(win::utf8(text));
        }
        send_key(VK_ESCAPE);
    });
    press(VK_F2);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{win_schedule::matrix_window_class});
    EXPECT_EQ(rows, 2);
    ASSERT_EQ(columns, 8);
    EXPECT_EQ(first_row[1], "Кухня");
    EXPECT_EQ(first_row[2], "ЛН 1-300-8; 164.9406 Вт, 7.66 л/ч, запас +10 %");
    EXPECT_TRUE(IsWindowEnabled(view_->handle()));
}

TEST_F(ScheduleWindow, SavesAndOpensTheProjectThroughTheFileDialogs) {
    add_rooms({{"Кухня", "150", "20"}, {"Спальня", "160", "20"}});
    const fs::path project = folder() / L"Дом.hrs";
    fs::remove(project);
    std::vector<std::wstring> titles;
    const auto chooser = [&](const fs::path &path) {
        return [&titles, path](HWND dialog) {
            titles.push_back(win::window_text(dialog));
            choose_in_dialog(dialog, path);
        };
    };
    {
        ModalWatch watch(view_->handle(), chooser(project));
        press('S', VK_CONTROL);
    }
    ASSERT_TRUE(fs::exists(project));
    EXPECT_EQ(view_->file(), project);
    EXPECT_EQ(win::utf8(win::window_text(view_->handle())),
              "Дом.hrs — Ведомость отопительных приборов");
    // A new schedule, then the project opened again.
    press('N', VK_CONTROL);
    EXPECT_EQ(row_count(), 0);
    {
        ModalWatch watch(view_->handle(), chooser(project));
        press('O', VK_CONTROL);
    }
    EXPECT_EQ(room_names(), (std::vector<std::string>{"Кухня", "Спальня"}));
    EXPECT_EQ(cell(1, 7), "+3 %");
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"Сохранить ведомость", L"Открыть ведомость"}));
    fs::remove(project);
}

// The rooms of a CSV file take the device of the window chosen for them:
// its «В ведомость…» puts them all in and closes it.
TEST_F(ScheduleWindow, ImportsRoomsWithTheDeviceOfTheWindowChosenForThem) {
    const fs::path table = folder() / L"rooms.csv";
    std::ofstream(table, std::ios::binary) << "Помещение;Теплопотери;Температура\r\n"
                                              "Кухня;150;20\r\nСпальня;160;\r\n";
    {
        ModalWatch watch(view_->handle(), [&](HWND dialog) { choose_in_dialog(dialog, table); });
        view_->run(win_schedule::import_command);
    }
    settle();
    win_schedule::DialogWindow *choice = view_->dialog();
    ASSERT_TRUE(choice && choice->handle());
    EXPECT_EQ(win::utf8(win::window_text(choice->handle())), "Прибор для помещений из «rooms.csv»");
    press(VK_RETURN);
    ASSERT_NE(view_->device(), nullptr);
    click_menu_item(view_->device()->handle(), 0);
    EXPECT_EQ(view_->device(), nullptr);
    EXPECT_EQ(room_names(), (std::vector<std::string>{"Кухня", "Спальня"}));
    EXPECT_EQ(cell(1, 2), "20");
    EXPECT_EQ(cell(1, 7), "+3 %");
    fs::remove(table);
}

// The question's «Отмена» keeps the window; «Не сохранять» lets it close.
TEST_F(ScheduleWindow, AsksBeforeAChangedScheduleCloses) {
    add_rooms({{"Кухня", "150", "20"}});
    const auto answer = [](const wchar_t *button, std::wstring &text) {
        return [button, &text](HWND question) {
            for (HWND child = FindWindowExW(question, nullptr, nullptr, nullptr); child;
                 child = FindWindowExW(question, child, nullptr, nullptr)) {
                const std::wstring shown = win::window_text(child);
                if (shown.find(L"изменена") != std::wstring::npos)
                    text = shown;
                if (shown == button) {
                    win_script::click_middle(child);
                    return;
                }
            }
        };
    };
    std::wstring asked;
    {
        ModalWatch watch(view_->handle(), answer(L"Отмена", asked));
        PostMessageW(view_->handle(), WM_CLOSE, 0, 0);
        settle();
    }
    EXPECT_FALSE(closed_);
    EXPECT_EQ(asked, L"Ведомость «Без имени» изменена. Сохранить изменения?");
    {
        ModalWatch watch(view_->handle(), answer(L"Не сохранять", asked));
        PostMessageW(view_->handle(), WM_CLOSE, 0, 0);
        settle();
    }
    EXPECT_TRUE(closed_);
}

} // namespace
