/*
 * Carries out a scenario's schedule commands on a real schedule window. Opening a calculator
 * window and adding a room go through clicks, keys and the clipboard, while regimes, saving,
 * loading, import and export call the view directly. After input or such a call, settle_ runs the
 * messages it set off, so that what is read next from the view is current; true waits for a longer
 * quiet than false. Adding and importing need a calculator window opened by open_device, which
 * closes the previous one first.
 */
#include "schedule_driver.h"

#include "control_text.h"
#include "programs.h"
#include "real_input.h"
#include "utf16.h"

#include <filesystem>
#include <string>
#include <variant>

namespace win_script {
namespace {

using scenario_lines::Failure;

std::filesystem::path path_of(const std::string &file) {
    // Going through UTF-16 keeps non-Latin names intact; on Windows a path made from a narrow
    // string is normally read in the ANSI code page.
    return std::filesystem::path(win::utf16(file));
}

// Where the thread's keys go: the window and the control with the focus.
bool focused_in(HWND window) {
    const HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
}

} // namespace

ScheduleOnWindow::ScheduleOnWindow(char separator, Settle settle, HWND clipboard_owner)
    : view_(std::make_unique<win_schedule::ScheduleView>(separator)), settle_(std::move(settle)),
      clipboard_owner_(clipboard_owner) {
    view_->show();
    SetForegroundWindow(view_->handle());
    settle_(true);
}

ScheduleOnWindow::~ScheduleOnWindow() = default;

// A click on the menu bar's item of the position, in its middle, not so
// soon after the last one at the same place that it would be a double
// click; what it opens or closes has come about after.
void ScheduleOnWindow::click_menu_item(HWND window, int position) {
    RECT item{};
    GetMenuItemRect(window, GetMenu(window), static_cast<UINT>(position), &item);
    const POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    // With a double-click time of 500 ms and 120 ms since the last click at this point, the wait
    // is 430 ms; the unsigned difference holds even when the tick count wraps.
    const DWORD since = GetTickCount() - last_click_time_;
    if (at.x == last_click_.x && at.y == last_click_.y && since <= GetDoubleClickTime())
        Sleep(GetDoubleClickTime() - since + 50);
    POINT middle = at;
    ScreenToClient(window, &middle);
    click(window, middle);
    // Kept in screen coordinates, so clicks on the menus of two different windows at one place on
    // the screen still count as the same place.
    last_click_ = at;
    last_click_time_ = GetTickCount();
    settle_(true);
}

void ScheduleOnWindow::close_device() {
    if (win_schedule::DeviceWindow *open = device(); open && open->handle())
        click_menu_item(open->handle(), 1);
}

Failure ScheduleOnWindow::open_device(const programs::Program &program) {
    // The click has been settled when this returns, so a device still present has not closed.
    close_device();
    if (device())
        return std::string("the calculator window does not close");
    const HWND schedule_window = view_->handle();
    if (!focused_in(schedule_window)) {
        SetForegroundWindow(schedule_window);
        click_middle(view_->control(win_schedule::rooms_id));
        settle_(false);
    }
    press(VK_INSERT);
    settle_(true);
    win_schedule::DialogWindow *choice = view_->dialog();
    if (!choice || !choice->handle())
        return std::string("Insert opens no choice of program");
    const HWND list = GetDlgItem(choice->handle(), win_schedule::list_id);
    const auto all = programs::all();
    // The list's rows are taken to follow programs::all(), so the third program is row 2; a name
    // not found gives all.size(), which the selection check below then turns down.
    std::size_t index = 0;
    while (index < all.size() && all[index].name != program.name)
        ++index;
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    click(list, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    settle_(false);
    // Checked before Enter, so that a click that missed does not open another program's window.
    if (SendMessageW(list, LB_GETCURSEL, 0, 0) != static_cast<LRESULT>(index))
        return std::string(program.name) + " cannot be chosen";
    press(VK_RETURN);
    settle_(true);
    if (!device() || !device()->handle())
        return std::string(program.name) + " does not open";
    SetForegroundWindow(device()->handle());
    settle_(true);
    return std::nullopt;
}

// The box's text selected whole and the new one pasted over it (or the
// selection deleted for an empty text), as a person types it.
Failure ScheduleOnWindow::fill(HWND box, const std::wstring &text) {
    click_middle(box);
    settle_(false);
    press(VK_HOME);
    press_with(VK_SHIFT, VK_END);
    settle_(false);
    if (text.empty()) {
        press(VK_DELETE);
    } else {
        if (!copy_to_clipboard(clipboard_owner_, text))
            return std::string("the clipboard cannot be had");
        press_with(VK_CONTROL, 'V');
    }
    settle_(false);
    // A box that cuts or changes the pasted text is caught here, before add presses Enter.
    if (win::window_text(box) != text)
        return "the room's box shows " + win::utf8(win::window_text(box));
    return std::nullopt;
}

// «В ведомость…» on the window, the room typed into the question, and
// Enter.
Failure ScheduleOnWindow::add(const schedule::Room &room, const programs::Program &,
                              const calc::CalculatorWindow &) {
    win_schedule::DeviceWindow *open = device();
    if (!open || !open->handle())
        return std::string("no calculator window is open");
    // Counted before the question opens: with 4 rows now, exactly 5 must stand after Enter, and
    // the question must be gone.
    const std::size_t rows = view_->schedule().size();
    click_menu_item(open->handle(), 0);
    win_schedule::DialogWindow *question = view_->dialog();
    if (!question || !question->handle())
        return std::string("«В ведомость…» asks for no room");
    // The order is that of the boxes' ids: first_box_id for the name, then +1 for the loss and +2
    // for the air.
    const std::wstring texts[] = {win::utf16(room.name), win::utf16(room.loss),
                                  win::utf16(room.air)};
    for (int i = 0; i < 3; ++i)
        if (Failure failed =
                fill(GetDlgItem(question->handle(), win_schedule::first_box_id + i), texts[i]))
            return failed;
    press(VK_RETURN);
    settle_(false);
    if (view_->dialog() || view_->schedule().size() != rows + 1)
        return std::string("the room does not go into the schedule");
    return std::nullopt;
}

Failure ScheduleOnWindow::set_regime(const schedule::Regime &regime) {
    view_->set_regime(regime);
    settle_(false);
    return std::nullopt;
}

ScheduleOnWindow::Outcome ScheduleOnWindow::save(const std::string &file) {
    const auto error = view_->save_to(path_of(file));
    settle_(false);
    if (error)
        return {false, {error->text}};
    return {};
}

ScheduleOnWindow::Outcome ScheduleOnWindow::load(const std::string &file) {
    auto opened = view_->open_file(path_of(file));
    settle_(false);
    if (const auto *error = std::get_if<schedule::ProjectError>(&opened))
        return {false, {error->text}};
    return {true, std::get<std::vector<std::string>>(opened)};
}

// The rooms of the file, each with the calculator window open now.
ScheduleOnWindow::Outcome ScheduleOnWindow::import(const std::string &file,
                                                   const programs::Program &,
                                                   const calc::CalculatorWindow &) {
    win_schedule::DeviceWindow *open = device();
    if (!open)
        return {false, {"no calculator window is open"}};
    auto read = view_->read_rooms(path_of(file));
    if (const auto *error = std::get_if<win_schedule::ImportError>(&read)) {
        if (error->line == 0)
            return {false, {scenario_lines::unreadable_file_text(file)}};
        return {false, {scenario_lines::csv_error_text({error->line, error->text})}};
    }
    view_->add_rooms(std::get<std::vector<schedule::Room>>(read), open->program(), open->window());
    settle_(false);
    return {};
}

ScheduleOnWindow::Outcome ScheduleOnWindow::export_csv(const std::string &file) {
    const auto error = view_->export_to(path_of(file));
    settle_(false);
    // The view's own error is only tested; the text returned names the file as the scenario gave
    // it.
    if (error)
        return {false, {"не удалось записать файл " + file}};
    return {};
}

} // namespace win_script
