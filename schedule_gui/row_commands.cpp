// What the person does to the schedule's rows and boxes: each is one change
// of the schedule, which the last undo takes back. The change and the row it
// chooses are the library's (row_commands.h); the window asks the person
// and shows the schedule after it.
#include "row_commands.h"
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

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

// The device's window in its dialog, made by make; «В ведомость» makes the
// change take gives once the window is found one the schedule can keep
// (none where the person cancels a question), and the change is shown once
// the dialog has closed.
void ScheduleWindow::put_device(const programs::Program &program, const MakeWindow &make,
                                bool activated, const TakeDevice &take) {
    gui::QtMessageBox box(this);
    const std::unique_ptr<calc::CalculatorWindow> window = make(box);
    if (!window)
        return;
    schedule::RowChange change;
    const auto put = [&](calc::CalculatorWindow &device, QWidget &dialog) {
        if (!window_can_be_kept(program, device, dialog))
            return false;
        const std::optional<schedule::RowChange> taken = take(device, dialog);
        if (taken)
            change = *taken;
        return taken.has_value();
    };
    if (run_device_dialog(*window, box, activated, put, this))
        show_change(change);
}

// A new window of the program, for a new row or rows.
ScheduleWindow::MakeWindow ScheduleWindow::new_window(const programs::Program &program) const {
    const char separator = separator_;
    return [&program, separator](calc::MessageBox &box) {
        return program.make_window(separator, box);
    };
}

void ScheduleWindow::add_room() {
    const programs::Program *program =
        choose_program(qt_text(schedule::program_question.new_room_title), this);
    if (!program)
        return;
    put_device(*program, new_window(*program), false,
               [this, program](calc::CalculatorWindow &device,
                               QWidget &dialog) -> std::optional<schedule::RowChange> {
                   const std::optional<schedule::Room> room =
                       ask_room(schedule::room_to_ask(schedule_, std::nullopt), dialog);
                   if (!room)
                       return std::nullopt;
                   return schedule::put_row(schedule_, std::nullopt,
                                            schedule::RoomRow(*room, *program, device));
               });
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
    const schedule::Room room = schedule::room_to_ask(schedule_, index);
    put_device(
        program, [&row](calc::MessageBox &box) { return row.device().copy(box); }, true,
        [this, &program, room, index](calc::CalculatorWindow &device,
                                      QWidget &dialog) -> std::optional<schedule::RowChange> {
            const std::optional<schedule::Room> changed = ask_room(room, dialog);
            if (!changed)
                return std::nullopt;
            return schedule::put_row(schedule_, index,
                                     schedule::RoomRow(*changed, program, device));
        });
}

// After a change the schedule is shown anew, with the row the change
// chose.
void ScheduleWindow::show_change(const schedule::RowChange &change) {
    change.show([this] { show_schedule(); }, [this](std::size_t row) { select_row(row); });
}

void ScheduleWindow::duplicate_row() {
    show_change(schedule::duplicate_row(schedule_, current_row()));
}

void ScheduleWindow::move_row_up() {
    move_row(-1);
}

void ScheduleWindow::move_row_down() {
    move_row(1);
}

void ScheduleWindow::move_row(int by) {
    show_change(schedule::move_row(schedule_, current_row(), by));
}

void ScheduleWindow::remove_row() {
    show_change(schedule::remove_row(schedule_, current_row()));
}

void ScheduleWindow::undo() {
    show_change(schedule::undo(schedule_, current_row()));
}

void ScheduleWindow::object_name_edited() {
    show_change(schedule::set_object_name(schedule_, object_->text().toStdString()));
}

void ScheduleWindow::regime_edited() {
    show_change(schedule::set_regime(
        schedule_, {inlet_->text().toStdString(), outlet_->text().toStdString()}));
}

// The cell's editor is still closing: the table is drawn anew once it has.
void ScheduleWindow::room_edited(std::size_t row, schedule::Room room) {
    const schedule::RowChange change = schedule::change_room(schedule_, row, std::move(room));
    QMetaObject::invokeMethod(
        this, [this, change] { show_change(change); }, Qt::QueuedConnection);
}

} // namespace schedule_gui
