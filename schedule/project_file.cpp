/*
 * Turns a schedule into JSON text and back, and moves that text to and from disk. Saving builds a
 * tree of json::Value from the rows, prints it and renames the finished file into place. Opening
 * checks the size and the first character, parses the JSON, then lets a Reader check the values
 * and rebuild each row's window from its recorded actions. A malformed value ends the reading with
 * one error, while a well-formed row whose program is unknown or whose window cannot be rebuilt is
 * set aside with a message. Writer and reader must agree on action words, member names and field
 * order.
 */
#include "project_file.h"

#include "json.h"
#include "programs.h"
#include "window_state.h"

#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

namespace schedule {
namespace {

using calc::PersonAction;
using json::Value;

struct ActionWord {
    PersonAction::Kind kind;
    std::string_view word;
};

// Used in both directions: word_of searches by kind when saving, action_of by word when opening.
// Changing a word makes files already saved with it unreadable, since action_of rejects a word it
// does not find here.
constexpr std::array<ActionWord, 6> action_words{{
    {PersonAction::Kind::edit, "edit"},
    {PersonAction::Kind::leave, "leave"},
    {PersonAction::Kind::type, "type"},
    {PersonAction::Kind::pick, "pick"},
    {PersonAction::Kind::click, "click"},
    {PersonAction::Kind::finish_edit, "finish_edit"},
}};

std::string_view word_of(PersonAction::Kind kind) {
    for (const ActionWord &w : action_words)
        if (w.kind == kind)
            return w.word;
    return {};
}

// Gives a braced list of members the definite type json::Object, so that nested lists turn into a
// Value.
Value member_list(json::Object members) {
    return Value{std::move(members)};
}

// Writes the members that action_of asks for with the same kind: a pick becomes do, control and
// index, an edit or type do, control and text, a finish_edit do alone.
Value action_value(const PersonAction &action) {
    using Kind = PersonAction::Kind;
    json::Object members{{"do", json::string_value(word_of(action.kind))}};
    if (action.kind != Kind::finish_edit)
        members.push_back({"control", json::string_value(action.control)});
    if (action.kind == Kind::edit || action.kind == Kind::type)
        members.push_back({"text", json::string_value(action.text)});
    if (action.kind == Kind::pick)
        members.push_back({"index", json::integer_value(action.index)});
    return member_list(std::move(members));
}

// [name, text, chosen index, ticked, shown, entries]
Value control_value(const ControlState &state) {
    // The fields go by position, so this order has to match the indexes in control_of, which
    // demands exactly six.
    return Value{json::Array{json::string_value(state.name), json::string_value(state.text),
                             json::integer_value(state.index), json::boolean_value(state.ticked),
                             json::boolean_value(state.visible),
                             json::integer_value(static_cast<std::int64_t>(state.entries))}};
}

Value row_value(const RoomRow &row) {
    const calc::Form &form = row.device().form();
    json::Array actions;
    for (const PersonAction &action : form.journal())
        actions.push_back(action_value(action));
    json::Array controls;
    for (const ControlState &state : control_states(form))
        controls.push_back(control_value(state));
    // The separator is that of this row's window, kept apart from the schedule's own and stored as
    // a text of one character.
    return member_list({
        {"room", json::string_value(row.room().name)},
        {"loss", json::string_value(row.room().loss)},
        {"air", json::string_value(row.room().air)},
        {"program", json::string_value(row.program().name)},
        {"separator", json::string_value(std::string(1, row.device().separator()))},
        {"actions", Value{std::move(actions)}},
        {"controls", Value{std::move(controls)}},
    });
}

// The reading of a file, which stops at the first thing wrong in it.
class Reader {
  public:
    // This separator goes to the opened schedule; each window is rebuilt with the one stored in
    // its row.
    explicit Reader(char separator) : separator_(separator) {}

    // The format name is checked before the version, so that some other JSON file is reported as
    // foreign and not as damaged.
    std::optional<ProjectError> read(const Value &root) {
        if (!root.object())
            return not_a_schedule();
        const Value *format = root.member("format");
        if (!format || !format->string() || *format->string() != project_format)
            return not_a_schedule();
        const Value *version = root.member("version");
        // A version that is missing, no integer, zero or negative gets the same message. With
        // project_version at 1, version 1 goes on and version 2 is reported as newer.
        const auto number = version ? version->integer() : std::nullopt;
        if (!number || *number < 1)
            return damaged("нет номера версии");
        if (*number > project_version)
            return ProjectError{"Файл сохранён более новой версией программы (версия формата " +
                                std::to_string(*number) + "); эта версия читает версию " +
                                std::to_string(project_version) + "."};
        return read_schedule(root);
    }

    // Moves the collected parts out, so call it once, after read has returned no error.
    OpenedProject opened() {
        return {Schedule(separator_, std::move(object_name_), std::move(regime_), std::move(rows_)),
                std::move(refused_)};
    }

  private:
    static ProjectError not_a_schedule() {
        return {"Файл не является ведомостью отопительных приборов."};
    }
    static ProjectError damaged(const std::string &what) {
        return {"Файл ведомости повреждён: " + what + "."};
    }

    // Null stands both for a missing member and for one that is no string, so callers test the two
    // at once. The pointer leads into the parsed tree and lasts as long as the tree does.
    static const std::string *text_of(const Value &object, std::string_view name) {
        const Value *value = object.member(name);
        return value ? value->string() : nullptr;
    }

    std::optional<ProjectError> read_schedule(const Value &root) {
        const std::string *object_name = text_of(root, "object");
        const Value *regime = root.member("regime");
        const std::string *inlet = regime ? text_of(*regime, "inlet") : nullptr;
        const std::string *outlet = regime ? text_of(*regime, "outlet") : nullptr;
        const Value *rows = root.member("rows");
        if (!object_name)
            return damaged("нет названия объекта");
        if (!inlet || !outlet)
            return damaged("нет температур теплоносителя");
        if (!rows || !rows->array())
            return damaged("нет списка помещений");
        // Messages count rows from 1, hence i + 1. A refused row returns no error here, so the
        // loop goes on; a malformed one ends the reading.
        for (std::size_t i = 0; i < rows->array()->size(); ++i)
            if (auto error = read_row((*rows->array())[i], i + 1))
                return error;
        object_name_ = *object_name;
        regime_ = {*inlet, *outlet};
        return std::nullopt;
    }

    // Finds the kind by its word, then takes the members that kind needs. An unknown word or a
    // missing or mistyped member gives nothing, which read_row reports as damage; members the kind
    // does not use are ignored.
    static std::optional<PersonAction> action_of(const Value &value) {
        const std::string *word = text_of(value, "do");
        if (!word)
            return std::nullopt;
        for (const ActionWord &w : action_words) {
            if (w.word != *word)
                continue;
            PersonAction action{w.kind, {}, {}, -1};
            using Kind = PersonAction::Kind;
            if (w.kind != Kind::finish_edit) {
                const std::string *control = text_of(value, "control");
                if (!control)
                    return std::nullopt;
                action.control = *control;
            }
            if (w.kind == Kind::edit || w.kind == Kind::type) {
                const std::string *text = text_of(value, "text");
                if (!text)
                    return std::nullopt;
                action.text = *text;
            }
            if (w.kind == Kind::pick) {
                const Value *index = value.member("index");
                const auto number = index ? index->integer() : std::nullopt;
                // The bounds are tested on the 64-bit number, so the cast to int below keeps its
                // value. Both -1 and 1000000 are accepted.
                if (!number || *number < -1 || *number > 1'000'000)
                    return std::nullopt;
                action.index = static_cast<int>(*number);
            }
            return action;
        }
        return std::nullopt;
    }

    static std::optional<ControlState> control_of(const Value &value) {
        const json::Array *fields = value.array();
        // The count has to be tested before the fields are indexed below.
        if (!fields || fields->size() != 6)
            return std::nullopt;
        const std::string *name = (*fields)[0].string();
        const std::string *text = (*fields)[1].string();
        const auto index = (*fields)[2].integer();
        const bool *ticked = (*fields)[3].boolean();
        const bool *shown = (*fields)[4].boolean();
        const auto entries = (*fields)[5].integer();
        // Presence is tested first, so the range tests never read an empty optional. The ranges
        // keep both casts below exact.
        if (!name || !text || !index || !ticked || !shown || !entries || *index < -1 ||
            *index > 1'000'000 || *entries < 0 || *entries > 1'000'000)
            return std::nullopt;
        return ControlState{*name,   *text,  static_cast<int>(*index),
                            *ticked, *shown, static_cast<std::size_t>(*entries)};
    }

    // Adds a room to rows_ or a message to refused_, or returns an error having added neither.
    std::optional<ProjectError> read_row(const Value &value, std::size_t number) {
        const std::string where = "помещение " + std::to_string(number);
        const std::string *name = text_of(value, "room");
        const std::string *loss = text_of(value, "loss");
        const std::string *air = text_of(value, "air");
        const std::string *program_name = text_of(value, "program");
        const std::string *separator = text_of(value, "separator");
        const Value *actions = value.member("actions");
        const Value *controls = value.member("controls");
        if (!name || !loss || !air || !program_name || !separator || !actions ||
            !actions->array() || !controls || !controls->array())
            return damaged(where + " описано не полностью");
        // Either text is one character long, so separator->front() below is the whole of it.
        if (*separator != "," && *separator != ".")
            return damaged(where + ": неверный десятичный разделитель");
        // Both lists are read before the program is looked up, so a malformed action counts as
        // damage even in a row whose program is unknown.
        std::vector<PersonAction> journal;
        for (const Value &action : *actions->array()) {
            auto read = action_of(action);
            if (!read)
                return damaged(where + ": неверное действие в окне программы");
            journal.push_back(std::move(*read));
        }
        std::vector<ControlState> kept;
        for (const Value &control : *controls->array()) {
            auto read = control_of(control);
            if (!read)
                return damaged(where + ": неверное описание элемента окна");
            kept.push_back(std::move(*read));
        }
        Room room{*name, *loss, *air};
        const programs::Program *program = programs::find(*program_name);
        if (!program) {
            refuse(room, number, "программа «" + *program_name + "» неизвестна");
            return std::nullopt;
        }
        // The result holds either a RebuildError, whose text becomes the reason in the message, or
        // the window, which the row takes over below.
        auto window = rebuild_window(*program, separator->front(), journal, kept, quiet_box());
        if (auto *error = std::get_if<RebuildError>(&window)) {
            refuse(room, number, error->text);
            return std::nullopt;
        }
        // The room is moved only here, after the last refuse that reads its name.
        rows_.emplace_back(std::move(room), *program,
                           std::move(std::get<std::unique_ptr<calc::CalculatorWindow>>(window)));
        return std::nullopt;
    }

    // The number is the row's place in the file, which can differ from its place in the opened
    // schedule: with row 2 refused, row 3 opens as the second.
    void refuse(const Room &room, std::size_t number, const std::string &why) {
        refused_.push_back("Помещение «" + room.name + "» (строка " + std::to_string(number) +
                           " ведомости) не открыто: " + why + ".");
    }

    char separator_;
    std::string object_name_;
    Regime regime_;
    std::vector<RoomRow> rows_;
    std::vector<std::string> refused_;
};

} // namespace

// Members are written in the order given here, but Reader finds them by name, so their order may
// change, unlike that of a control's fields.
std::string project_text(const Schedule &schedule) {
    json::Array rows;
    for (std::size_t i = 0; i < schedule.size(); ++i)
        rows.push_back(row_value(schedule.row(i)));
    const Value root = member_list({
        {"format", json::string_value(project_format)},
        {"version", json::integer_value(project_version)},
        {"object", json::string_value(schedule.object_name())},
        {"regime", member_list({{"inlet", json::string_value(schedule.regime().inlet)},
                                {"outlet", json::string_value(schedule.regime().outlet)}})},
        {"rows", Value{std::move(rows)}},
    });
    return json::write(root);
}

std::variant<OpenedProject, ProjectError> read_project(std::string_view text, char separator) {
    // Tested here as well as in open_project, which goes on when it cannot learn the file's size.
    if (text.size() > project_size_limit)
        return ProjectError{"Файл слишком велик для ведомости отопительных приборов."};
    // Used just to look at the first character; json::parse gets the whole text, as it accepts the
    // mark itself.
    const std::string_view body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    const auto first = body.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return ProjectError{"Файл пуст."};
    // A schedule is a JSON object: a file that opens with anything else is
    // some other file, not a damaged schedule.
    if (body[first] != '{')
        return ProjectError{"Файл не является ведомостью отопительных приборов."};
    // The text opens with a brace by now, so a syntax error means a damaged schedule: one cut off
    // in the middle gets the parser's words with the line and column.
    const auto parsed = json::parse(text);
    if (const auto *error = std::get_if<json::ParseError>(&parsed))
        return ProjectError{"Файл ведомости повреждён: " + error->what + " (строка " +
                            std::to_string(error->line) + ", позиция " +
                            std::to_string(error->column) + ")."};
    Reader reader(separator);
    // Rows collected before an error are dropped with the reader.
    if (auto error = reader.read(std::get<Value>(parsed)))
        return *error;
    return reader.opened();
}

std::optional<ProjectError> save_project(const Schedule &schedule,
                                         const std::filesystem::path &path) {
    // The text is complete before the disk is touched.
    const std::string text = project_text(schedule);
    std::filesystem::path temporary = path;
    // This extends the file name, where /= would add a directory level: plan.json gives
    // plan.json.tmp in the same directory, ready for a plain rename.
    temporary += ".tmp";
    {
        // Binary mode keeps the line ends as they are on Windows too; trunc clears a temporary
        // file left from before.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out before the test below, so that a write failing at this point
        // is noticed while path is still untouched.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return ProjectError{"Не удалось записать файл " + path.string() + "."};
        }
    }
    // The block above has closed the stream, which matters on Windows, where an open file may
    // refuse to be renamed. The rename replaces a file already at path.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return ProjectError{"Не удалось записать файл " + path.string() + "."};
    }
    return std::nullopt;
}

std::variant<OpenedProject, ProjectError> open_project(const std::filesystem::path &path,
                                                       char separator) {
    // With an error_code the call does not throw. A failure is passed over, since opening the file
    // below reports one that cannot be read.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > project_size_limit)
        return ProjectError{"Файл слишком велик для ведомости отопительных приборов."};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ProjectError{"Не удалось открыть файл " + path.string() + "."};
    // An empty file leaves this empty, and read_project then answers that the file is empty.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return read_project(bytes.str(), separator);
}

} // namespace schedule
