// What the person does to the schedule's rows and boxes: each is one change
// of the schedule, which the last undo takes back.
#include "device_dialog.h"
#include "program_choice.h"
#include "qt_message_box.h"
#include "room_dialog.h"
#include "rows_model.h"
#include "schedule_window.h"

#include <QLineEdit>
#include <QTableView>

#include <memory>
#include <utility>

namespace schedule_gui {
namespace {

RoomTexts texts_of(const schedule::Room &room) {
    return {QString::fromStdString(room.name), QString::fromStdString(room.loss),
            QString::fromStdString(room.air)};
}

schedule::Room room_of(const RoomTexts &texts) {
    return {texts.name.toStdString(), texts.loss.toStdString(), texts.air.toStdString()};
}

// Asks for the room a device goes to, starting from room; nothing when the
// person cancels.
std::optional<schedule::Room> ask_room(const schedule::Room &room, QWidget &parent) {
    RoomDialog dialog(texts_of(room), &parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return room_of(dialog.room());
}

} // namespace

void ScheduleWindow::add_room() {
    const programs::Program *program = choose_program(QStringLiteral("Добавить помещение"), this);
    if (!program)
        return;
    gui::QtMessageBox box(this);
    const std::unique_ptr<calc::CalculatorWindow> window = program->make_window(separator_, box);
    const auto put = [&](calc::CalculatorWindow &device, QWidget &dialog) {
        if (!window_can_be_kept(*program, device, dialog))
            return false;
        const std::optional<schedule::Room> room = ask_room(schedule::Room{}, dialog);
        if (!room)
            return false;
        schedule_.add(schedule::RoomRow(*room, *program, device));
        return true;
    };
    if (run_device_dialog(*window, box, false, put, this)) {
        show_schedule();
        select_row(schedule_.size() - 1);
    }
}

void ScheduleWindow::open_current_row() {
    if (const std::optional<std::size_t> row = current_row())
        open_row(*row);
}

// The row's window as it was kept, in its dialog; «В ведомость» puts it back
// in the row's place, with the room as the person then gives it.
void ScheduleWindow::open_row(std::size_t index) {
    if (index >= schedule_.size() || !opening_file_.isEmpty())
        return;
    const schedule::RoomRow &row = schedule_.row(index);
    const programs::Program &program = row.program();
    const schedule::Room room = row.room();
    gui::QtMessageBox box(this);
    const std::unique_ptr<calc::CalculatorWindow> window = row.device().copy(box);
    if (!window)
        return;
    const auto put = [&](calc::CalculatorWindow &device, QWidget &dialog) {
        if (!window_can_be_kept(program, device, dialog))
            return false;
        const std::optional<schedule::Room> changed = ask_room(room, dialog);
        if (!changed)
            return false;
        schedule_.replace(index, schedule::RoomRow(*changed, program, device));
        return true;
    };
    if (run_device_dialog(*window, box, true, put, this)) {
        show_schedule();
        select_row(index);
    }
}

void ScheduleWindow::duplicate_row() {
    if (const std::optional<std::size_t> row = current_row()) {
        schedule_.duplicate(*row);
        show_schedule();
        select_row(*row + 1);
    }
}

void ScheduleWindow::move_row_up() {
    move_row(-1);
}

void ScheduleWindow::move_row_down() {
    move_row(1);
}

void ScheduleWindow::move_row(int by) {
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

void ScheduleWindow::remove_row() {
    if (const std::optional<std::size_t> row = current_row()) {
        schedule_.remove(*row);
        show_schedule();
    }
}

void ScheduleWindow::undo() {
    if (!schedule_.can_undo())
        return;
    const std::optional<std::size_t> row = current_row();
    schedule_.undo();
    show_schedule();
    if (row && *row < schedule_.size())
        select_row(*row);
}

void ScheduleWindow::object_name_edited() {
    const std::string name = object_->text().toStdString();
    if (name != schedule_.object_name()) {
        schedule_.set_object_name(name);
        show_schedule();
    }
}

void ScheduleWindow::regime_edited() {
    const schedule::Regime regime{inlet_->text().toStdString(), outlet_->text().toStdString()};
    if (regime != schedule_.regime()) {
        schedule_.set_regime(regime);
        show_schedule();
    }
}

// The cell's editor is still closing: the table is drawn anew once it has.
void ScheduleWindow::room_edited(std::size_t row, schedule::Room room) {
    schedule_.replace(row, schedule_.row(row).with_room(std::move(room)));
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            show_schedule();
            select_row(row);
        },
        Qt::QueuedConnection);
}

} // namespace schedule_gui
