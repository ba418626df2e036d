// What the person does to the schedule's rows and boxes: each is one change
// of the schedule, which the last undo takes back. A room's device is
// described in its calculator's window over the schedule; «В ведомость…»
// there asks for the room and takes the window as it stands, and the
// window stays for the next room.
#include "programs.h"
#include "schedule_view.h"
#include "utf16.h"
#include "window_state.h"

#include <utility>

namespace win_schedule {
namespace {

std::wstring box_text(HWND box) {
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(box, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

DialogLayout room_layout(const schedule::Room &room) {
    DialogLayout layout;
    layout.title = L"Помещение";
    layout.boxes = {{L"&Помещение:", win::utf16(room.name)},
                    {L"&Теплопотери, Вт:", win::utf16(room.loss)},
                    {L"Температура &воздуха в помещении, °С:", win::utf16(room.air)}};
    layout.take = L"В ведомость";
    layout.cancel = L"Отмена";
    return layout;
}

schedule::Room room_of(const DialogAnswer &answer) {
    return {win::utf8(answer.texts.at(0)), win::utf8(answer.texts.at(1)),
            win::utf8(answer.texts.at(2))};
}

DialogLayout program_layout(const std::wstring &title) {
    DialogLayout layout;
    layout.title = title;
    layout.list_label = L"&Программа расчёта прибора:";
    for (const programs::Program &program : programs::all())
        layout.entries.push_back(win::utf16(program.caption));
    layout.take = L"Выбрать";
    layout.cancel = L"Отмена";
    return layout;
}

} // namespace

void ScheduleView::choose_program(const std::wstring &title,
                                  std::function<void(const programs::Program &program)> chosen) {
    dialog_ = std::make_unique<DialogWindow>(
        hwnd_, program_layout(title), [this, chosen](std::optional<DialogAnswer> answer) {
            later([this, chosen, answer] {
                dialog_.reset();
                const auto all = programs::all();
                if (answer && answer->chosen >= 0 &&
                    static_cast<std::size_t>(answer->chosen) < all.size())
                    chosen(all[static_cast<std::size_t>(answer->chosen)]);
            });
        });
}

void ScheduleView::add_room() {
    choose_program(L"Добавить помещение", [this](const programs::Program &program) {
        const char separator = separator_;
        open_device(
            program,
            [&program, separator](calc::MessageBox &box) {
                return program.make_window(separator, box);
            },
            false, [this](DeviceWindow &device) { put_room(device, std::nullopt); });
    });
}

void ScheduleView::open_device(const programs::Program &program,
                               const DeviceWindow::MakeWindow &make, bool activated,
                               DeviceWindow::Put put) {
    device_ =
        std::make_unique<DeviceWindow>(hwnd_, program, make, activated, std::move(put), [this] {
            later([this] {
                device_.reset();
                SetActiveWindow(hwnd_);
                enable_commands();
            });
        });
}

// The window is taken only where it would open again from a project as it
// stands; else the library's reason is told over it.
bool ScheduleView::device_can_be_kept(DeviceWindow &device) {
    const std::optional<schedule::RebuildError> error =
        schedule::check_rebuild(device.program(), device.window());
    if (!error)
        return true;
    const HWND over = device.view().handle();
    const int length = GetWindowTextLengthW(over);
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(over, title.data(), length + 1);
    device.hold_edits();
    MessageBoxW(over, win::utf16(error->text).c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
    device.release_edits();
    return false;
}

// The room for the device, asked over its window: a new row, or the row's
// own place.
void ScheduleView::put_room(DeviceWindow &device, const std::optional<std::size_t> &row) {
    if (!device_can_be_kept(device))
        return;
    const schedule::Room start = row ? schedule_.row(*row).room() : schedule::Room{};
    DeviceWindow *asking = &device;
    device.hold_edits();
    ask_room(start, device.view().handle(),
             [this, asking, row](std::optional<schedule::Room> room) {
                 if (device_.get() != asking)
                     return;
                 asking->release_edits();
                 if (!room)
                     return;
                 schedule::RoomRow taken(std::move(*room), asking->program(), asking->window());
                 if (row)
                     schedule_.replace(*row, std::move(taken));
                 else
                     schedule_.add(std::move(taken));
                 show_schedule();
                 select_row(row ? *row : schedule_.size() - 1);
             });
}

void ScheduleView::ask_room(const schedule::Room &room, HWND over,
                            std::function<void(std::optional<schedule::Room> room)> done) {
    dialog_ = std::make_unique<DialogWindow>(
        over, room_layout(room), [this, done](std::optional<DialogAnswer> answer) {
            later([this, done, answer] {
                dialog_.reset();
                done(answer ? std::optional<schedule::Room>(room_of(*answer)) : std::nullopt);
            });
        });
}

// The row's window as it was kept, over the schedule; «В ведомость…» puts
// it back in the row's place, with the room as the person then gives it.
void ScheduleView::open_row(std::size_t index) {
    if (index >= schedule_.size() || device_ || dialog_)
        return;
    const schedule::RoomRow &row = schedule_.row(index);
    open_device(
        row.program(), [&row](calc::MessageBox &box) { return row.device().copy(box); }, true,
        [this, index](DeviceWindow &device) { put_room(device, index); });
}

void ScheduleView::edit_room() {
    const std::optional<std::size_t> row = current_row();
    if (!row)
        return;
    const std::size_t index = *row;
    ask_room(schedule_.row(index).room(), hwnd_, [this, index](std::optional<schedule::Room> room) {
        if (!room || index >= schedule_.size() || *room == schedule_.row(index).room())
            return;
        schedule_.replace(index, schedule_.row(index).with_room(std::move(*room)));
        show_schedule();
        select_row(index);
    });
}

void ScheduleView::duplicate_row() {
    if (const std::optional<std::size_t> row = current_row()) {
        schedule_.duplicate(*row);
        show_schedule();
        select_row(*row + 1);
    }
}

void ScheduleView::move_row(int by) {
    const std::optional<std::size_t> row = current_row();
    if (!row)
        return;
    const auto to = static_cast<std::ptrdiff_t>(*row) + by;
    if (to < 0 || static_cast<std::size_t>(to) >= schedule_.size())
        return;
    schedule_.move(*row, static_cast<std::size_t>(to));
    show_schedule();
    select_row(static_cast<std::size_t>(to));
}

void ScheduleView::remove_row() {
    const std::optional<std::size_t> row = current_row();
    if (!row)
        return;
    schedule_.remove(*row);
    show_schedule();
    if (!schedule_.empty())
        select_row(std::min(*row, schedule_.size() - 1));
}

void ScheduleView::undo() {
    if (!schedule_.can_undo())
        return;
    const std::optional<std::size_t> row = current_row();
    schedule_.undo();
    show_schedule();
    if (row && *row < schedule_.size())
        select_row(*row);
}

void ScheduleView::object_name_edited() {
    const HWND box = control(object_id);
    SendMessageW(box, EM_SETMODIFY, FALSE, 0);
    const std::string name = win::utf8(box_text(box));
    if (name != schedule_.object_name()) {
        schedule_.set_object_name(name);
        show_schedule();
    }
}

void ScheduleView::regime_edited() {
    SendMessageW(control(inlet_id), EM_SETMODIFY, FALSE, 0);
    SendMessageW(control(outlet_id), EM_SETMODIFY, FALSE, 0);
    set_regime({win::utf8(box_text(control(inlet_id))), win::utf8(box_text(control(outlet_id)))});
}

void ScheduleView::set_regime(const schedule::Regime &regime) {
    if (regime == schedule_.regime())
        return;
    schedule_.set_regime(regime);
    show_schedule();
}

void ScheduleView::add_rooms(const std::vector<schedule::Room> &rooms,
                             const programs::Program &program,
                             const calc::CalculatorWindow &window) {
    const std::size_t first = schedule_.size();
    std::vector<schedule::RoomRow> rows;
    rows.reserve(rooms.size());
    for (const schedule::Room &room : rooms)
        rows.emplace_back(room, program, window);
    schedule_.add(std::move(rows));
    show_schedule();
    if (first < schedule_.size())
        select_row(first);
}

} // namespace win_schedule
