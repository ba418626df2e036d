// The room schedule of the schedule page with the calculator window of its
// dialog: the window a new room's device is described in (the draft, kept
// when the dialog closes, so that the person may come back to it), or a
// row's device opened again for a change. The dialog's window is the page's
// window session, driven by the calculator's own calls; what goes into the
// schedule is a copy of it as it stands.
#pragma once

#include "project_file.h"
#include "room_csv.h"
#include "schedule.h"
#include "web_session.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace web {

class ScheduleSession {
  public:
    // window: the session the dialog's window is opened in.
    ScheduleSession(WebSession &window, char separator);

    // A new, empty schedule; separator: the system's decimal sign, the
    // schedule's and its windows'.
    void start(char separator);
    char separator() const { return schedule_.separator(); }
    schedule::Schedule &schedule() { return schedule_; }
    const schedule::Schedule &schedule() const { return schedule_; }

    // A new window of the program for a new room's device (activated, as
    // the program opens it); false for a program that is not in the table.
    bool open_device(std::string_view program);
    // A copy of the row's device as it was kept, for a change (not
    // activated again); the draft is set aside meanwhile.
    bool open_row(std::size_t index);
    // The draft as the person left it; false when there is none.
    bool resume_draft();
    // The program of the draft, empty when there is none.
    std::string draft_program() const;

    // Why the window as it stands could not be kept (it would not open
    // again from a project as it shows now), in the program's words.
    std::optional<std::string> refusal() const;
    // The window as it stands as the device of a new room at the end; the
    // window is left as it is.
    std::optional<std::string> add(schedule::Room room);
    // The window as it stands as the device of the row, in its place.
    std::optional<std::string> put_back(std::size_t index, schedule::Room room);
    // A row for each room of the CSV file's bytes, each with a copy of the
    // window as it stands, as one change: how many, or the line that
    // cannot be read (line 0: the window that cannot be kept), and nothing
    // added.
    std::variant<std::size_t, schedule::CsvError> import(std::string_view bytes);

    // The schedule replaced by the project of the text: the messages of
    // the rows refused, or why the text is no project (the schedule left as
    // it was).
    std::variant<std::vector<std::string>, schedule::ProjectError> open(std::string_view text);

  private:
    // The window's program, when a window is open.
    const programs::Program *program() const;

    WebSession &window_;
    schedule::Schedule schedule_;
    bool window_is_draft_ = false;
    // The draft while a row is open.
    std::unique_ptr<calc::CalculatorWindow> draft_;
    std::string draft_program_;
};

} // namespace web
