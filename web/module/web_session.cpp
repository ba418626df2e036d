/*
 * Holds one calculator window and passes the page's events to its form. An event is first checked
 * against the kind of the named control, then run, and answered with the messages taken from
 * message_box_; a failed check comes back as an error without reaching the form. open() or
 * open_copy() has to succeed first, since without a window control() finds nothing and events are
 * refused.
 */
#include "web_session.h"

#include "number_text.h"
#include "web_programs.h"

#include <variant>

namespace web {
namespace {

using calc::ControlKind;

// std::visit picks the overload by the type held, so integers and real numbers each get their own
// text form.
std::string value_text(const calc::VariableValue &value) {
    struct {
        std::string operator()(const std::string &s) const { return s; }
        std::string operator()(std::int16_t i) const { return calc::int16_text(i); }
        std::string operator()(float f) const { return calc::shortest_text(f); }
        std::string operator()(double d) const { return calc::shortest_text(d); }
    } visitor;
    return std::visit(visitor, value);
}

Outcome refused(std::string reason) {
    return {std::move(reason), {}};
}

} // namespace

bool WebSession::open(std::string_view program, char separator) {
    // The old window goes and the box is emptied first, so that messages left over are not
    // reported as the new window's.
    window_.reset();
    message_box_.take();
    window_ = make_program_window(program, separator, message_box_);
    if (!window_)
        return false;
    program_ = program;
    // What activation raises stays in the box until activation() or the next event takes it.
    window_->activate();
    return true;
}

bool WebSession::open_copy(std::string_view program, const calc::CalculatorWindow &source) {
    // The old window is destroyed before the copy is made, so source must not be this session's
    // own window.
    window_.reset();
    message_box_.take();
    window_ = source.copy(message_box_);
    if (!window_)
        return false;
    program_ = program;
    return true;
}

const calc::Control *WebSession::control(std::string_view name) const {
    return window_ ? window_->form().find(name) : nullptr;
}

std::optional<std::string> WebSession::field_refusal(std::string_view name) const {
    // A null control also covers having no open window, so callers may use window_ once this
    // function returns nothing.
    const calc::Control *c = control(name);
    if (!c || (c->kind != ControlKind::TextBox && c->kind != ControlKind::ComboBox))
        return std::string(name) + " is not a text box or list";
    return std::nullopt;
}

Outcome WebSession::edit(std::string_view name, std::string_view text) {
    if (auto reason = field_refusal(name))
        return refused(std::move(*reason));
    window_->form().edit(name, text);
    return {{}, message_box_.take()};
}

Outcome WebSession::leave(std::string_view name) {
    if (auto reason = field_refusal(name))
        return refused(std::move(*reason));
    window_->form().leave(name);
    return {{}, message_box_.take()};
}

Outcome WebSession::type(std::string_view name, std::string_view text) {
    if (auto reason = field_refusal(name))
        return refused(std::move(*reason));
    window_->form().type(name, text);
    return {{}, message_box_.take()};
}

Outcome WebSession::pick(std::string_view name, int index) {
    const calc::Control *c = control(name);
    if (!c || c->kind != ControlKind::ComboBox)
        return refused(std::string(name) + " is not a list");
    // In a list of three entries 0 to 2 pass, while -1 and 3 are refused.
    if (index < 0 || index >= static_cast<int>(c->entries.size()))
        return refused(std::string(name) + " has no entry " + std::to_string(index));
    window_->form().pick(name, index);
    return {{}, message_box_.take()};
}

Outcome WebSession::click(std::string_view name) {
    const calc::Control *c = control(name);
    if (!c || (c->kind != ControlKind::Button && c->kind != ControlKind::CheckBox))
        return refused(std::string(name) + " is not a button or check box");
    window_->form().click(name);
    return {{}, message_box_.take()};
}

std::optional<std::string> WebSession::variable(std::string_view name) const {
    if (!window_)
        return std::nullopt;
    const auto value = window_->variable(name);
    if (!value)
        return std::nullopt;
    return value_text(*value);
}

} // namespace web
