// The schedule module's interface to the schedule page, beside the
// calculator's functions (module_api.cpp), which drive the window of its
// dialog: plain C functions over one schedule, each answering with JSON
// text (see schedule_json.h). A change answers with the schedule as the
// page draws it, its lines computed for a slice of time; the page asks for
// the rest a slice at a time. The bytes of a file come in the module's
// memory with their length.
#include "form_json.h"
#include "module_state.h"
#include "programs.h"
#include "schedule_json.h"
#include "schedule_session.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <string>
#include <string_view>

namespace {

// A change answers once this much of its lines is computed.
constexpr int change_budget_ms = 25;

web::ScheduleSession &session() {
    static web::ScheduleSession s(web::module_state().session, ',');
    return s;
}

const char *answer(std::string text) {
    web::ModuleState &m = web::module_state();
    m.answer = std::move(text);
    return m.answer.c_str();
}

const char *error(std::string_view text) {
    return answer("{\"error\":" + web::json_string(text) + '}');
}

// The schedule, with lines computed for the budget first (none for a
// budget below 0).
const char *schedule_answer(int budget_ms) {
    const schedule::Schedule &schedule = session().schedule();
    if (budget_ms >= 0)
        schedule.compute_lines(std::chrono::milliseconds(budget_ms));
    return answer(web::schedule_json(schedule));
}

const char *changed(const std::optional<std::string> &refused) {
    return refused ? error(*refused) : schedule_answer(change_budget_ms);
}

// The whole snapshot of the dialog's window as it stands now.
const char *window_answer(bool opened) {
    web::ModuleState &m = web::module_state();
    if (!opened)
        return answer("null");
    return answer(m.changes.opened(m.session.form(), m.session.activation().messages));
}

bool has_row(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < session().schedule().size();
}

schedule::Room room_of(const char *name, const char *loss, const char *air) {
    return {name, loss, air};
}

std::string_view bytes_of(const char *bytes, int length) {
    return length > 0 ? std::string_view(bytes, static_cast<std::size_t>(length))
                      : std::string_view();
}

std::string csv_error_json(const schedule::CsvError &failure) {
    return "{\"error\":{\"line\":" + std::to_string(failure.line) +
           ",\"text\":" + web::json_string(failure.text) + "}}";
}

} // namespace

extern "C" {

// [{"name", "caption"}]: the programs a device is described in.
EMSCRIPTEN_KEEPALIVE const char *schedule_programs() {
    std::string out = "[";
    for (const programs::Program &program : programs::all())
        out += (out.size() > 1 ? ",{\"name\":" : "{\"name\":") + web::json_string(program.name) +
               ",\"caption\":" + web::json_string(program.caption) + '}';
    return answer(out + "]");
}

// A new, empty schedule with the system's decimal separator.
EMSCRIPTEN_KEEPALIVE const char *schedule_start(int separator) {
    session().start(static_cast<char>(separator));
    return schedule_answer(-1);
}

// The schedule after its lines are computed for the budget.
EMSCRIPTEN_KEEPALIVE const char *schedule_view(int budget_ms) {
    return schedule_answer(budget_ms);
}

// The dialog's window: a new one of the program (its whole snapshot, null
// for an unknown program), the draft again, or a row's device.
EMSCRIPTEN_KEEPALIVE const char *schedule_device(const char *program) {
    return window_answer(session().open_device(program));
}

EMSCRIPTEN_KEEPALIVE const char *schedule_resume() {
    return window_answer(session().resume_draft());
}

// The program of the draft, as a JSON string, or null.
EMSCRIPTEN_KEEPALIVE const char *schedule_draft() {
    const std::string program = session().draft_program();
    return answer(program.empty() ? std::string("null") : web::json_string(program));
}

// {"room": {"name", "loss", "air"}, "program", "window": snapshot}, or null.
EMSCRIPTEN_KEEPALIVE const char *schedule_open_row(int index) {
    if (!has_row(index) || !session().open_row(static_cast<std::size_t>(index)))
        return answer("null");
    const schedule::RoomRow &row = session().schedule().row(static_cast<std::size_t>(index));
    std::string out = "{\"room\":{\"name\":" + web::json_string(row.room().name) +
                      ",\"loss\":" + web::json_string(row.room().loss) +
                      ",\"air\":" + web::json_string(row.room().air) +
                      "},\"program\":" + web::json_string(row.program().name) + ",\"window\":";
    web::ModuleState &m = web::module_state();
    out += m.changes.opened(m.session.form(), m.session.activation().messages);
    return answer(out + '}');
}

// {} when the dialog's window may go into the schedule as it stands, else
// {"error"}.
EMSCRIPTEN_KEEPALIVE const char *schedule_refusal() {
    const auto refused = session().refusal();
    return refused ? error(*refused) : answer("{}");
}

EMSCRIPTEN_KEEPALIVE const char *schedule_add(const char *name, const char *loss, const char *air) {
    return changed(session().add(room_of(name, loss, air)));
}

EMSCRIPTEN_KEEPALIVE const char *schedule_put_back(int index, const char *name, const char *loss,
                                                   const char *air) {
    if (!has_row(index))
        return error("no row");
    return changed(session().put_back(static_cast<std::size_t>(index), room_of(name, loss, air)));
}

// The rooms of a CSV file: {"rooms": N}, or {"error": {"line", "text"}}.
EMSCRIPTEN_KEEPALIVE const char *schedule_read_rooms(const char *bytes, int length) {
    auto read = schedule::read_room_csv(bytes_of(bytes, length), session().separator());
    if (const auto *failure = std::get_if<schedule::CsvError>(&read))
        return answer(csv_error_json(*failure));
    return answer(
        "{\"rooms\":" + std::to_string(std::get<std::vector<schedule::Room>>(read).size()) + '}');
}

// The rooms of a CSV file, each with the dialog's window as it stands.
EMSCRIPTEN_KEEPALIVE const char *schedule_import(const char *bytes, int length) {
    const auto imported = session().import(bytes_of(bytes, length));
    if (const auto *failure = std::get_if<schedule::CsvError>(&imported))
        return answer(csv_error_json(*failure));
    return schedule_answer(change_budget_ms);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_duplicate(int index) {
    if (!has_row(index))
        return error("no row");
    session().schedule().duplicate(static_cast<std::size_t>(index));
    return schedule_answer(change_budget_ms);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_move(int from, int to) {
    if (!has_row(from) || !has_row(to))
        return error("no row");
    session().schedule().move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    return schedule_answer(change_budget_ms);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_remove(int index) {
    if (!has_row(index))
        return error("no row");
    session().schedule().remove(static_cast<std::size_t>(index));
    return schedule_answer(change_budget_ms);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_undo() {
    if (session().schedule().can_undo())
        session().schedule().undo();
    return schedule_answer(change_budget_ms);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_set_object(const char *name) {
    if (session().schedule().object_name() != name)
        session().schedule().set_object_name(name);
    return schedule_answer(-1);
}

EMSCRIPTEN_KEEPALIVE const char *schedule_set_regime(const char *inlet, const char *outlet) {
    const schedule::Regime regime{inlet, outlet};
    if (session().schedule().regime() != regime)
        session().schedule().set_regime(regime);
    return schedule_answer(change_budget_ms);
}

// The schedule replaced by the project of the bytes: {"refused": [...]},
// or {"error"} with the schedule as it was.
EMSCRIPTEN_KEEPALIVE const char *schedule_load(const char *bytes, int length) {
    const auto opened = session().open(bytes_of(bytes, length));
    if (const auto *failure = std::get_if<schedule::ProjectError>(&opened))
        return error(failure->text);
    std::string out = "{\"refused\":[";
    const auto &refused = std::get<std::vector<std::string>>(opened);
    for (std::size_t i = 0; i < refused.size(); ++i)
        out += (i == 0 ? "" : ",") + web::json_string(refused[i]);
    return answer(out + "]}");
}

// {"text"}: the project file.
EMSCRIPTEN_KEEPALIVE const char *schedule_project() {
    return answer("{\"text\":" + web::json_string(schedule::project_text(session().schedule())) +
                  '}');
}

// {"text"}: the rows and the totals as a CSV file.
EMSCRIPTEN_KEEPALIVE const char *schedule_csv() {
    return answer("{\"text\":" + web::json_string(schedule::schedule_csv(session().schedule())) +
                  '}');
}

// {"html", "text"}: the schedule for the clipboard and the printer.
EMSCRIPTEN_KEEPALIVE const char *schedule_copy() {
    return answer(web::schedule_copy_json(session().schedule()));
}

// The matrix of the six regimes after its lines are computed for the
// budget.
EMSCRIPTEN_KEEPALIVE const char *schedule_matrix(int budget_ms) {
    session().schedule().compute_matrix(std::chrono::milliseconds(budget_ms));
    return answer(web::matrix_json(session().schedule()));
}
}
