/*
 * Keeps the room schedule and moves devices between it and the one calculator window the session
 * drives. window_is_draft_ tells whether that window holds the draft or a row's device; while a
 * row is open, the draft waits in draft_ and draft_program_. A row added, put back or imported is
 * built from the open window, which first has to pass refusal().
 */
#include "schedule_session.h"

#include "programs.h"
#include "room_row.h"
#include "window_state.h"

#include <utility>

namespace web {

ScheduleSession::ScheduleSession(WebSession &window, char separator)
    : window_(window), schedule_(separator) {}

void ScheduleSession::start(char separator) {
    schedule_ = schedule::Schedule(separator);
}

const programs::Program *ScheduleSession::program() const {
    return window_.is_open() ? programs::find(window_.program()) : nullptr;
}

bool ScheduleSession::open_device(std::string_view program) {
    if (!window_.open(program, schedule_.separator()))
        return false;
    window_is_draft_ = true;
    // The new window is the draft from here on, so a copy set aside earlier is dropped.
    draft_.reset();
    return true;
}

bool ScheduleSession::open_row(std::size_t index) {
    if (index >= schedule_.size())
        return false;
    // The copy has to be made before open_copy(), which closes the session's window. Going from
    // one row straight to another skips this step, so the draft set aside first survives.
    if (window_is_draft_ && window_.is_open()) {
        draft_ = window_.window().copy(schedule::quiet_box());
        draft_program_ = window_.program();
    }
    const schedule::RoomRow &row = schedule_.row(index);
    window_is_draft_ = false;
    return window_.open_copy(row.program().name, row.device());
}

bool ScheduleSession::resume_draft() {
    if (window_is_draft_)
        return window_.is_open();
    if (!draft_ || !window_.open_copy(draft_program_, *draft_))
        return false;
    // The stored draft is given up only once its copy is open, so a failed copy leaves it for
    // another try.
    draft_.reset();
    window_is_draft_ = true;
    return true;
}

std::string ScheduleSession::draft_program() const {
    if (window_is_draft_)
        return window_.is_open() ? window_.program() : std::string();
    return draft_ ? draft_program_ : std::string();
}

std::optional<std::string> ScheduleSession::refusal() const {
    const programs::Program *of = program();
    if (!of)
        return std::string("Окно прибора не открыто.");
    if (const auto error = schedule::check_rebuild(*of, window_.window()))
        return error->text;
    return std::nullopt;
}

std::optional<std::string> ScheduleSession::add(schedule::Room room) {
    if (auto refused = refusal())
        return refused;
    // An empty refusal() also means that program() is not null, so it can be dereferenced here.
    schedule_.add(schedule::RoomRow(std::move(room), *program(), window_.window()));
    return std::nullopt;
}

std::optional<std::string> ScheduleSession::put_back(std::size_t index, schedule::Room room) {
    if (index >= schedule_.size())
        return std::string("Такой строки в ведомости нет.");
    if (auto refused = refusal())
        return refused;
    schedule_.replace(index, schedule::RoomRow(std::move(room), *program(), window_.window()));
    return std::nullopt;
}

std::variant<std::size_t, schedule::CsvError> ScheduleSession::import(std::string_view bytes) {
    // The file is read before the window is checked, so a bad line is reported ahead of the
    // window's refusal.
    auto read = schedule::read_room_csv(bytes, schedule_.separator());
    if (auto *error = std::get_if<schedule::CsvError>(&read))
        return std::move(*error);
    if (auto refused = refusal())
        return schedule::CsvError{0, std::move(*refused)};
    std::vector<schedule::RoomRow> rows;
    for (schedule::Room &room : std::get<std::vector<schedule::Room>>(read))
        rows.emplace_back(std::move(room), *program(), window_.window());
    // Counted before the move below, after which rows can no longer be relied on: three rooms read
    // give 3.
    const std::size_t count = rows.size();
    schedule_.add(std::move(rows));
    return count;
}

std::variant<std::vector<std::string>, schedule::ProjectError>
ScheduleSession::open(std::string_view text) {
    auto read = schedule::read_project(text, schedule_.separator());
    if (auto *error = std::get_if<schedule::ProjectError>(&read))
        return std::move(*error);
    auto &project = std::get<schedule::OpenedProject>(read);
    schedule_ = std::move(project.schedule);
    return std::move(project.refused);
}

} // namespace web
