// The scenario lines of the drivers' contract (docs/scenario-language.md)
// and what the drivers print, by its rules, whatever the drivers drive:
// the window models headless (calc_script) or the real Win32 windows
// (win_script). The rules of the lines, the window-level variables, the
// calculation sheet and the coolant regimes are the same for both and are
// done here; a driver only opens its window and works and reads its
// controls.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "form.h"
#include "program.h"
#include "room_csv.h"
#include "room_row.h"
#include "schedule.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario_lines {

struct Command {
    std::string_view word;
    std::string_view name;
    std::string_view text; // everything after the blank that follows the name
};

// Nothing when the line ran, else the reason it could not.
using Failure = std::optional<std::string>;

// The room schedule's commands, once the lines have read them, done on a
// schedule and what it holds read back. calc_script's schedule is the lines'
// own, beside the window models; win_script's is its real schedule window's.
class ScheduleCommands {
  public:
    virtual ~ScheduleCommands() = default;

    // The schedule as it stands, which rows, matrix and totals print.
    virtual const schedule::Schedule &schedule() const = 0;

    // A row for the room with the program's window open now as its device.
    virtual Failure add(const schedule::Room &room, const programs::Program &program,
                        const calc::CalculatorWindow &window) = 0;
    virtual Failure set_regime(const schedule::Regime &regime) = 0;

    // What a command on a file did: whether it did what it was asked, and
    // what went wrong in the program's words, a text a printed "error:"
    // line (a file's rows refused where the others opened).
    struct Outcome {
        bool done = true;
        std::vector<std::string> errors;
    };
    virtual Outcome save(const std::string &file) = 0;
    // The file's schedule in place of the one there.
    virtual Outcome load(const std::string &file) = 0;
    // A row for each room of the CSV file, with the window as its device.
    virtual Outcome import(const std::string &file, const programs::Program &program,
                           const calc::CalculatorWindow &window) = 0;
    virtual Outcome export_csv(const std::string &file) = 0;
};

// The schedule of the lines' own, made at the first open with its decimal
// separator (the commands as calc_script does them).
std::unique_ptr<ScheduleCommands> model_schedule(char separator);

// What the commands print of a CSV file that cannot be read or of a line
// of it.
std::string unreadable_file_text(const std::string &file);
std::string csv_error_text(const schedule::CsvError &error);

class Driver {
  public:
    virtual ~Driver() = default;

    // Makes the program's window with the decimal separator and runs its
    // activation handling, as the program does.
    virtual Failure open(const programs::Program &program, char separator) = 0;

    // The window model, once open has made it.
    virtual const calc::CalculatorWindow *window() const = 0;

    // A command on the control, whose kind takes the command word: type,
    // pick, click (of a control that may be hidden), text, shown, list,
    // ticked.
    virtual Failure act(const Command &command, calc::ControlName name) = 0;

    // Writes one printed line (without its line end).
    virtual void print(const std::string &line) = 0;

    // The schedule of a driver that keeps it itself, asked for after the
    // first open; nothing leaves it to the lines.
    virtual ScheduleCommands *schedule_commands() { return nullptr; }
};

// Whether a scenario takes the room schedule's commands: a driver that
// shows the schedule in a window of its own makes it at the first open.
bool takes_schedule(std::string_view scenario);

// Runs the lines of in one by one, passing over blank lines and comments,
// until one cannot run: 0 when all ran, 2 after "DRIVER: line N: REASON" on
// err. Nothing runs after a line that could not.
int run_scenario(std::istream &in, std::ostream &err, std::string_view driver_name, Driver &driver);

// Line feeds inside printed texts are written as the two characters \n.
std::string escaped(std::string_view text);

// NAME: [I] E0 | E1 | ...
std::string list_line(std::string_view name, long long index,
                      const std::vector<std::string> &entries);

// message CODE "TITLE" TEXT
std::string message_line(int code, std::string_view title, std::string_view text);

} // namespace scenario_lines
