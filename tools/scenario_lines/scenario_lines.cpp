/*
 * Reads a scenario line by line, splits each line into word, name and text, and dispatches it,
 * stopping at the first line that cannot be done. Lines holds the state between commands: which
 * program is open, the room schedule, and whether another open is allowed. Control commands are
 * checked here against the control's kind and then passed to the Driver; variables, sheets and
 * regimes are read from the window and printed through the Driver. Schedule commands go to a
 * ScheduleCommands object, either the driver's or the ModelSchedule defined here. An open must
 * come before every other command.
 */
#include "scenario_lines.h"

#include "calculation_sheet.h"
#include "coolant_regimes.h"
#include "number_text.h"
#include "programs.h"
#include "project_file.h"
#include "room_csv.h"
#include "schedule.h"
#include "schedule_lines.h"

#include <fstream>
#include <sstream>

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <variant>

namespace scenario_lines {
namespace {

using calc::ControlKind;

// A text as it stands, an integer in decimal digits, a single or double as
// the shortest text with a point that reads back to the same value.
std::string variable_text(const calc::VariableValue &value) {
    struct {
        // Escaping keeps a text variable that holds line feeds on one output line.
        std::string operator()(const std::string &s) const { return escaped(s); }
        std::string operator()(std::int16_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return calc::shortest_text(f); }
        std::string operator()(double d) const { return calc::shortest_text(d); }
    } visitor;
    return std::visit(visitor, value);
}

// Only the first two spaces separate, so the text keeps its own: "type Text1 1 200" gives "type",
// "Text1" and "1 200". Two spaces after the word give an empty name. Parts that are absent stay
// empty.
Command split(std::string_view line) {
    Command c;
    const auto first = line.find(' ');
    c.word = line.substr(0, first);
    if (first == std::string_view::npos)
        return c;
    const std::string_view rest = line.substr(first + 1);
    const auto second = rest.find(' ');
    c.name = rest.substr(0, second);
    if (second != std::string_view::npos)
        c.text = rest.substr(second + 1);
    return c;
}

// Blank lines and lines whose first visible character is # are passed over. The indent is looked
// through only for this test: a command itself must begin in the first column, since split would
// take an empty word from a leading space.
bool skipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

bool has_text(ControlKind kind) {
    return kind != ControlKind::Line && kind != ControlKind::Picture;
}

bool is_list(ControlKind kind) {
    return kind == ControlKind::ComboBox;
}

bool is_box_or_list(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

// A check box counts as a button because click works on both; ticked is narrower and uses
// is_check_box.
bool is_button(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::CheckBox;
}

bool is_check_box(ControlKind kind) {
    return kind == ControlKind::CheckBox;
}

bool any_kind(ControlKind) {
    return true;
}

// The commands on a control, each with the kinds it takes and what a
// control of another kind is not.
struct ControlCommand {
    std::string_view word;
    bool (*takes)(ControlKind kind);
    // Appended directly to the control's name, hence the leading space. It stays empty for
    // "shown", whose test accepts every kind.
    std::string_view otherwise;
};

// A word added here passes the check in refusal and reaches Driver::act, so the drivers need a
// branch for it as well. Each word stands once, as refusal decides on the first match.
constexpr std::array<ControlCommand, 9> control_commands{{
    {"type", is_box_or_list, " is not a text box or list"},
    {"edit", is_box_or_list, " is not a text box or list"},
    {"leave", is_box_or_list, " is not a text box or list"},
    {"pick", is_list, " is not a list"},
    {"click", is_button, " is not a button or check box"},
    {"text", has_text, " has no text"},
    {"shown", any_kind, ""},
    {"list", is_list, " is not a list"},
    {"ticked", is_check_box, " is not a check box"},
}};

// The reason the command word cannot be done on a control of this kind
// (also for a word the contract lacks); nothing where it can.
Failure refusal(std::string_view word, std::string_view name, ControlKind kind) {
    for (const ControlCommand &command : control_commands) {
        if (command.word != word)
            continue;
        if (command.takes(kind))
            return std::nullopt;
        return std::string(name) + std::string(command.otherwise);
    }
    return "unknown command " + std::string(word);
}

// The words of the room schedule's commands.
constexpr std::array<std::string_view, 9> schedule_words{
    "add", "regime", "rows", "totals", "matrix", "save", "load", "import", "export"};

// Used by Lines to route a command and by takes_schedule to scan a scenario beforehand, so both
// follow the same word list.
bool is_schedule_word(std::string_view word) {
    for (std::string_view schedule_word : schedule_words)
        if (word == schedule_word)
            return true;
    return false;
}

// A file's name: the rest of the line after the command word.
std::string file_name(const Command &c) {
    // split has cut the name at its first space, and the two halves are joined again: "save my
    // rooms.txt" arrives as "my" and "rooms.txt" and becomes "my rooms.txt".
    std::string name(c.name);
    if (!c.text.empty())
        name += ' ' + std::string(c.text);
    return name;
}

// Opened in binary mode so that the CSV reader gets the bytes unchanged, line ends included.
// Nothing is returned when the file cannot be opened; an empty file gives an empty string, which
// is a different case for the caller.
std::optional<std::string> read_file(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The schedule beside the window models: each command done on the library's
// schedule and files.
class ModelSchedule : public ScheduleCommands {
  public:
    explicit ModelSchedule(char separator) : schedule_(separator) {}

    const schedule::Schedule &schedule() const override { return schedule_; }

    Failure add(const schedule::Room &room, const programs::Program &program,
                const calc::CalculatorWindow &window) override {
        schedule_.add(schedule::RoomRow(room, program, window));
        return std::nullopt;
    }

    Failure set_regime(const schedule::Regime &regime) override {
        schedule_.set_regime(regime);
        return std::nullopt;
    }

    Outcome save(const std::string &file) override {
        if (const auto error = schedule::save_project(schedule_, file))
            return {false, {error->text}};
        return {};
    }

    Outcome load(const std::string &file) override {
        // The file is opened into a separate value under the present separator, and schedule_ is
        // replaced only once that has succeeded. A failed load leaves the rows already collected
        // as they were.
        auto opened = schedule::open_project(file, schedule_.separator());
        if (const auto *error = std::get_if<schedule::ProjectError>(&opened))
            return {false, {error->text}};
        auto &project = std::get<schedule::OpenedProject>(opened);
        schedule_ = std::move(project.schedule);
        // The load counts as done even when some entries were refused; their texts travel back as
        // errors and are printed beside the success.
        return {true, project.refused};
    }

    // Every room of the file becomes a row of the same program and the same window, namely the one
    // open at the moment of the import.
    Outcome import(const std::string &file, const programs::Program &program,
                   const calc::CalculatorWindow &window) override {
        const auto bytes = read_file(file);
        if (!bytes)
            return {false, {unreadable_file_text(file)}};
        auto rooms = schedule::read_room_csv(*bytes, schedule_.separator());
        if (const auto *error = std::get_if<schedule::CsvError>(&rooms))
            return {false, {csv_error_text(*error)}};
        // All rows are built before the schedule is touched and are added in one call, so an
        // unreadable file or a CSV error adds none of them.
        std::vector<schedule::RoomRow> rows;
        for (schedule::Room &room : std::get<std::vector<schedule::Room>>(rooms))
            rows.emplace_back(std::move(room), program, window);
        schedule_.add(std::move(rows));
        return {};
    }

    Outcome export_csv(const std::string &file) override {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << schedule::schedule_csv(schedule_);
        // Closing flushes the buffer, so a write that fails only at that point still shows in the
        // test below. A file that could not be opened ends in the same test, because the stream is
        // then already in a failed state.
        out.close();
        if (!out)
            return {false, {"не удалось записать файл " + file}};
        return {};
    }

  private:
    schedule::Schedule schedule_;
};

// Interprets the split commands of one scenario. The window changes with each open, while the
// schedule lives on from the first open to the end, which lets rows of several programs gather in
// it.
class Lines {
  public:
    explicit Lines(Driver &driver) : driver_(driver) {}

    // The order of the tests matters: open is the one command that works without a window, and the
    // words that take no control must be caught before the name is looked up among the controls.
    Failure run(const Command &c) {
        if (c.word == "open")
            return open(c);
        const calc::CalculatorWindow *window = driver_.window();
        if (!window)
            return "the first command must be open";
        if (is_schedule_word(c.word))
            return schedule_command(c, *window);
        if (c.word == "var")
            return var(*window, c.name);
        if (c.word == "sheet" || c.word == "regimes") {
            if (!c.name.empty())
                return std::string(c.word) + " takes no name";
            return c.word == "sheet" ? sheet(*window) : regimes(*window);
        }
        // The name is resolved before the word is checked, so an unknown word with an unknown name
        // is reported as "no control", and "unknown command" appears only with an existing
        // control.
        const auto control = window->form().name_of(c.name);
        if (!control)
            return "no control " + std::string(c.name);
        if (Failure refused = refusal(c.word, c.name, window->form().at(*control).kind))
            return refused;
        return driver_.act(c, *control);
    }

  private:
    // Again only after the schedule took a row, with the same separator.
    Failure open(const Command &c) {
        // Once a window is open, another may follow only after add, load or import has set
        // collected_.
        if (driver_.window() && !collected_)
            return "only one open per scenario";
        const programs::Program *program = programs::find(c.name);
        if (!program)
            return "no program " + std::string(c.name);
        if (c.text != "," && c.text != ".")
            return "the decimal separator must be , or .";
        const char separator = c.text.front();
        // The schedule keeps the separator it was made with, and rows read under different
        // separators could not share it.
        if (schedule_ && separator != schedule_->schedule().separator())
            return "every open takes the same decimal separator";
        if (Failure failure = driver_.open(*program, separator))
            return failure;
        // Recorded only after the driver has opened the window, so that program_ and the driver's
        // window belong together when rows are added.
        program_ = program;
        // Runs at the first open only; later opens keep the schedule and its rows. The driver's
        // own schedule is preferred, and the model schedule stands in when the driver offers none.
        if (!schedule_) {
            schedule_ = driver_.schedule_commands();
            if (!schedule_) {
                own_schedule_ = model_schedule(separator);
                schedule_ = own_schedule_.get();
            }
        }
        return std::nullopt;
    }

    // Called from run once a window is open, by which time open has set both schedule_ and
    // program_; they are dereferenced here without a test.
    Failure schedule_command(const Command &c, const calc::CalculatorWindow &window) {
        if (c.word == "add")
            return add(c, window);
        if (c.word == "regime") {
            // "regime 90 70" puts 90 in the name and 70 in the text. Everything after the second
            // space belongs to the outlet, and its value is not examined here.
            if (c.name.empty() || c.text.empty())
                return "regime takes INLET OUTLET";
            return schedule_->set_regime({std::string(c.name), std::string(c.text)});
        }
        if (c.word == "rows" || c.word == "totals" || c.word == "matrix") {
            if (!c.name.empty())
                return std::string(c.word) + " takes no name";
            const schedule::Schedule &shown = schedule_->schedule();
            print_all(c.word == "rows"     ? schedule_row_lines(shown)
                      : c.word == "totals" ? schedule_totals_lines(shown)
                                           : schedule_matrix_lines(shown));
            return std::nullopt;
        }
        if (c.name.empty())
            return std::string(c.word) + " takes FILE";
        // From here on the word is save, export, load or import, and all four take a file name
        // that may contain spaces.
        const std::string file = file_name(c);
        ScheduleCommands::Outcome outcome;
        if (c.word == "save") {
            outcome = schedule_->save(file);
        } else if (c.word == "export") {
            outcome = schedule_->export_csv(file);
        } else {
            outcome = c.word == "load" ? schedule_->load(file)
                                       : schedule_->import(file, *program_, window);
            // A schedule opened or rooms taken: another window may open.
            collected_ = collected_ || outcome.done;
        }
        // A file error is printed as output and is not a Failure, so the scenario goes on with its
        // next line and can still end with status 0. A wrong form of the command, by contrast,
        // ends the run.
        for (const std::string &error : outcome.errors)
            driver_.print("error: " + escaped(error));
        return std::nullopt;
    }

    // add LOSS AIR ROOM: the room's name is the rest of the line.
    Failure add(const Command &c, const calc::CalculatorWindow &window) {
        // "add 1200 20 Big room" arrives with the name "1200" and the text "20 Big room"; the
        // blank at position 2 parts the air "20" from the room "Big room". A blank at position 0
        // comes from a doubled space and leaves no air value, so it is refused. With no blank at
        // all the room's name is empty, which is accepted.
        const auto blank = c.text.find(' ');
        if (c.name.empty() || c.text.empty() || blank == 0)
            return "add takes LOSS AIR ROOM";
        const std::string_view air = c.text.substr(0, blank);
        const std::string_view room =
            blank == std::string_view::npos ? std::string_view() : c.text.substr(blank + 1);
        // The order changes here: the command gives loss, air, room, while the Room is filled with
        // room, loss, air.
        if (Failure failure = schedule_->add(
                {std::string(room), std::string(c.name), std::string(air)}, *program_, window))
            return failure;
        // Set only after the row was taken, since this is what permits a further open.
        collected_ = true;
        return std::nullopt;
    }

    void print_all(const std::vector<std::string> &lines) {
        for (const std::string &line : lines)
            driver_.print(line);
    }

    // The lookup is by the window's variable names, not its controls, and an unknown name ends the
    // scenario.
    Failure var(const calc::CalculatorWindow &window, std::string_view name) {
        const auto value = window.variable(name);
        if (!value)
            return "no variable " + std::string(name);
        driver_.print(std::string(name) + " = " + variable_text(*value));
        return std::nullopt;
    }

    Failure sheet(const calc::CalculatorWindow &window) {
        for (const std::string &line : calc::sheet_text_lines(calc::calculation_sheet(window)))
            driver_.print("sheet: " + escaped(line));
        return std::nullopt;
    }

    // Prints one line per regime, with the messages of that regime appended as [CODE TEXT] in
    // their order, so that a result and its messages stay together.
    Failure regimes(const calc::CalculatorWindow &window) {
        for (const calc::RegimeResult &result : calc::results_at_regimes(window)) {
            std::string line =
                "regime " + escaped(calc::regime_name(result)) + ": " + escaped(result.result);
            for (const calc::ShownMessage &message : result.messages)
                line += " [" + std::to_string(message.code) + ' ' + escaped(message.text) + ']';
            driver_.print(line);
        }
        return std::nullopt;
    }

    Driver &driver_;
    // The room schedule of the scenario, from its first open: the driver's,
    // or else the lines' own; the program of the window open now; whether a
    // row was taken, after which open may come again.
    ScheduleCommands *schedule_ = nullptr;
    // Owns the fallback schedule that schedule_ then points to; null when the driver supplies its
    // own.
    std::unique_ptr<ScheduleCommands> own_schedule_;
    const programs::Program *program_ = nullptr;
    bool collected_ = false;
};

} // namespace

std::unique_ptr<ScheduleCommands> model_schedule(char separator) {
    return std::make_unique<ModelSchedule>(separator);
}

std::string unreadable_file_text(const std::string &file) {
    return "не удалось прочитать файл " + file;
}

std::string csv_error_text(const schedule::CsvError &error) {
    return "line " + std::to_string(error.line) + ": " + error.text;
}

// Scans the whole text of a scenario without running it, and answers true at the first schedule
// word outside skipped lines. Names and arguments are not checked, so a bare "load" counts too.
bool takes_schedule(std::string_view scenario) {
    while (!scenario.empty()) {
        const auto end = scenario.find('\n');
        std::string_view line = scenario.substr(0, end);
        // The last line may lack its line feed: it is still examined, and the emptied remainder
        // then ends the loop.
        scenario = end == std::string_view::npos ? std::string_view() : scenario.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!skipped(line) && is_schedule_word(split(line).word))
            return true;
    }
    return false;
}

// Returns 0 when every line ran and 2 at the first that did not; the lines after it are not read,
// but the effects of those before it remain.
int run_scenario(std::istream &in, std::ostream &err, std::string_view driver_name,
                 Driver &driver) {
    Lines lines(driver);
    std::string line;
    // Skipped lines are counted as well, so the number reported is the line's position in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A carriage return left from a CRLF line end would become part of the last argument; ","
        // followed by it would no longer pass as a separator in open.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (skipped(line))
            continue;
        if (const Failure failure = lines.run(split(line))) {
            err << driver_name << ": line " << number << ": " << *failure << '\n';
            return 2;
        }
    }
    return 0;
}

// Turns each line feed into a backslash and an n, so that one item stays one line of output. Other
// characters, a backslash among them, pass unchanged.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The index comes first and the entries follow in list order, as in "Combo6: [0] Прямое |
// Термоклапан". An empty list ends after the bracket.
std::string list_line(std::string_view name, long long index,
                      const std::vector<std::string> &entries) {
    std::string line = std::string(name) + ": [" + std::to_string(index) + "]";
    for (std::size_t i = 0; i < entries.size(); ++i)
        line += (i == 0 ? " " : " | ") + escaped(entries[i]);
    return line;
}

// Code 48, title "A" and text "b" print as: message 48 "A" b. Only line feeds are escaped, so
// quotation marks inside a title stand as they are.
std::string message_line(int code, std::string_view title, std::string_view text) {
    return "message " + std::to_string(code) + " \"" + escaped(title) + "\" " + escaped(text);
}

} // namespace scenario_lines
