// The web module's interface to the page: plain C functions over one
// window session, each answering with JSON text (see form_json.h). Texts go
// in and come out as UTF-8; an answer stays valid until the next call.
#include "calculation_sheet.h"
#include "form_json.h"
#include "module_state.h"
#include "web_programs.h"
#include "web_session.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

// The schedule page's module reaches the same session (schedule_api.cpp).
web::ModuleState &web::module_state() {
    static ModuleState m;
    return m;
}

namespace {

using Module = web::ModuleState;

Module &module() {
    return web::module_state();
}

const char *answer(std::string text) {
    module().answer = std::move(text);
    return module().answer.c_str();
}

const char *answer(const web::Outcome &outcome, std::string_view touched) {
    Module &m = module();
    return answer(web::outcome_json(m.session, outcome, m.changes, touched));
}

} // namespace

extern "C" {

// ["ln_calc", ...]: the programs the module opens.
EMSCRIPTEN_KEEPALIVE const char *calc_programs() {
    std::string out = "[";
    for (const std::string &name : web::web_program_names())
        out += (out.size() > 1 ? "," : "") + web::json_string(name);
    return answer(out + "]");
}

// The whole snapshot after activation, or "null" for an unknown program.
EMSCRIPTEN_KEEPALIVE const char *calc_open(const char *program, int separator) {
    Module &m = module();
    if (!m.session.open(program, static_cast<char>(separator)))
        return answer(std::string("null"));
    return answer(m.changes.opened(m.session.form(), m.session.activation().messages));
}

// Each event answers with the controls it changed (see form_json.h).
// A keystroke or paste in a box or list field: its whole new text.
EMSCRIPTEN_KEEPALIVE const char *calc_edit(const char *name, const char *text) {
    return answer(module().session.edit(name, text), name);
}

// The end of the edit of the field.
EMSCRIPTEN_KEEPALIVE const char *calc_leave(const char *name) {
    return answer(module().session.leave(name), name);
}

// An edit of the whole text, ended.
EMSCRIPTEN_KEEPALIVE const char *calc_type(const char *name, const char *text) {
    return answer(module().session.type(name, text), name);
}

EMSCRIPTEN_KEEPALIVE const char *calc_pick(const char *name, int index) {
    return answer(module().session.pick(name, index), name);
}

EMSCRIPTEN_KEEPALIVE const char *calc_click(const char *name) {
    return answer(module().session.click(name), name);
}

// The sheet of the window as it stands: {"text", "html"}.
EMSCRIPTEN_KEEPALIVE const char *calc_sheet() {
    return answer(web::sheet_json(module().session.sheet()));
}

// The sheet as the page prints it, with the day's date (year, month 1 to
// 12, day) under its title: {"text", "html"}.
EMSCRIPTEN_KEEPALIVE const char *calc_printed_sheet(int year, unsigned month, unsigned day) {
    return answer(web::sheet_json(calc::printed_sheet(
        module().session.sheet(),
        {std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)})));
}

// The device at the standard coolant regimes, or null.
EMSCRIPTEN_KEEPALIVE const char *calc_regimes() {
    return answer(web::regimes_json(module().session.regimes()));
}

// The «О программе» box of the open program (F1), as a message:
// {"code", "title", "text"}.
EMSCRIPTEN_KEEPALIVE const char *calc_about() {
    const web::WebSession &session = module().session;
    if (!session.is_open())
        return answer(std::string("null"));
    const std::string caption = session.form().text(session.form().window_name());
    return answer("{\"code\":64,\"title\":\"О программе\",\"text\":" +
                  web::json_string(web::about_text(session.program(), caption)) + '}');
}

// The variable's text as a JSON string, or null for no such variable.
EMSCRIPTEN_KEEPALIVE const char *calc_variable(const char *name) {
    const auto value = module().session.variable(name);
    return answer(value ? web::json_string(*value) : std::string("null"));
}
}
