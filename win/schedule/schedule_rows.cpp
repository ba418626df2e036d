// What the person does to the schedule's rows and boxes: each is one change
// of the schedule, which the last undo takes back. The change and the row it
// chooses are the library's (row_commands.h); the window asks the person
// and shows the schedule after it. A room's device is
// described in its calculator's window over the schedule; «В ведомость…»
// there asks for the room and takes the window as it stands, and the
// window stays for the next room.
#include "control_text.h"
#include "programs.h"
#include "row_commands.h"
#include "schedule_view.h"
#include "utf16.h"
#include "window_state.h"

#include <utility>

namespace win_schedule {
namespace {

DialogLayout room_layout(const schedule::Room &room) {
    const auto &question = schedule::room_question;
    DialogLayout layout;
    layout.title = win::utf16(question.title);
    layout.boxes = {{win::utf16(question.name), win::utf16(room.name)},
                    {win::utf16(question.loss), win::utf16(room.loss)},
                    {win::utf16(question.air), win::utf16(room.air)}};
    layout.take = win::utf16(question.take);
    layout.cancel = win::utf16(question.cancel);
    return layout;
}

schedule::Room room_of(const DialogAnswer &answer) {
    return {win::utf8(answer.texts.at(0)), win::utf8(answer.texts.at(1)),
            win::utf8(answer.texts.at(2))};
}

DialogLayout program_layout(const std::wstring &title) {
    const auto &question = schedule::program_question;
    DialogLayout layout;
    layout.title = title;
    layout.list_label = win::utf16(question.label);
    for (const programs::Program &program : programs::all())
        layout.entries.push_back(win::utf16(program.caption));
    layout.take = win::utf16(question.take);
    layout.cancel = win::utf16(question.cancel);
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
    choose_program(win::utf16(schedule::program_question.new_room_title),
                   [this](const programs::Program &program) {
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
    const std::wstring title = win::window_text(over);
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
    DeviceWindow *asking = &device;
    device.hold_edits();
    ask_room(schedule::room_to_ask(schedule_, row), device.view().handle(),
             [this, asking, row](std::optional<schedule::Room> room) {
                 if (device_.get() != asking)
                     return;
                 asking->release_edits();
                 if (!room)
                     return;
                 show_change(schedule::put_row(
                     schedule_, row,
                     schedule::RoomRow(std::move(*room), asking->program(), asking->window())));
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

// After a change the schedule is shown anew, with the row the change
// chose.
void ScheduleView::show_change(const schedule::RowChange &change) {
    change.show([this] { show_schedule(); }, [this](std::size_t row) { select_row(row); });
}

void ScheduleView::edit_room() {
    const std::optional<std::size_t> row = current_row();
    if (!row)
        return;
    const std::size_t index = *row;
    ask_room(schedule::room_to_ask(schedule_, index), hwnd_,
             [this, index](std::optional<schedule::Room> room) {
                 if (room)
                     show_change(schedule::change_room(schedule_, index, std::move(*room)));
             });
}

void ScheduleView::duplicate_row() {
    show_change(schedule::duplicate_row(schedule_, current_row()));
}

void ScheduleView::move_row(int by) {
    show_change(schedule::move_row(schedule_, current_row(), by));
}

void ScheduleView::remove_row() {
    show_change(schedule::remove_row(schedule_, current_row()));
}

void ScheduleView::undo() {
    show_change(schedule::undo(schedule_, current_row()));
}

void ScheduleView::object_name_edited() {
    const HWND box = control(object_id);
    SendMessageW(box, EM_SETMODIFY, FALSE, 0);
    show_change(schedule::set_object_name(schedule_, win::utf8(win::window_text(box))));
}

void ScheduleView::regime_edited() {
    SendMessageW(control(inlet_id), EM_SETMODIFY, FALSE, 0);
    SendMessageW(control(outlet_id), EM_SETMODIFY, FALSE, 0);
    set_regime({win::utf8(win::window_text(control(inlet_id))),
                win::utf8(win::window_text(control(outlet_id)))});
}

void ScheduleView::set_regime(const schedule::Regime &regime) {
    show_change(schedule::set_regime(schedule_, regime));
}

void ScheduleView::add_rooms(const std::vector<schedule::Room> &rooms,
                             const programs::Program &program,
                             const calc::CalculatorWindow &window) {
    show_change(schedule::add_rooms(schedule_, rooms, program, window));
}

} // namespace win_schedule
