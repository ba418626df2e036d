/*
 * Gives the checks their reading of a window after an event: control texts, window variables and
 * what the event changed. Snapshots are matched to controls by position, so the one in
 * StepView::before must come from the same form as the window. The variable readers end the
 * process on a wrong name or type, so a mistake in a check is not mistaken for a fault of the
 * window.
 */
#include "step_view.h"

#include "number_text.h"

#include <cstdio>
#include <cstdlib>
#include <variant>

namespace monkey {
namespace {

// A check naming a variable its window lacks is a fault of the check.
calc::VariableValue value_of(const calc::CalculatorWindow &window, std::string_view name) {
    if (auto value = window.variable(name))
        return *value;
    std::fprintf(stderr, "monkey: no variable %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

// T must be exactly the type the variable holds; nothing is converted, so asking for a float where
// an int16 is stored aborts.
template <class T> T get(const calc::CalculatorWindow &window, std::string_view name) {
    const calc::VariableValue value = value_of(window, name);
    if (const T *v = std::get_if<T>(&value))
        return *v;
    std::fprintf(stderr, "monkey: variable %.*s has another type\n", static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

} // namespace

Snapshot snapshot(const calc::Form &form) {
    Snapshot s;
    s.texts.reserve(form.controls().size());
    for (const calc::Control &c : form.controls())
        s.texts.push_back(c.text);
    return s;
}

// Later faults are dropped, so the order in which a program's checks run decides which check name
// a reduced walk has to reproduce.
void Failures::fail(std::string_view check, std::string detail) {
    if (!first_)
        first_ = Failure{std::string(check), std::move(detail)};
}

double StepView::number(std::string_view control) const {
    return window.form().number(*window.form().name_of(control));
}

// A name the form lacks counts as unchanged.
bool StepView::changed(std::string_view control) const {
    const auto &controls = form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == control)
            return controls[i].text != before.texts[i];
    return false;
}

bool StepView::clicked(std::string_view control) const {
    return event.kind == Event::Kind::click && event.control == control;
}

std::int16_t StepView::int16(std::string_view variable) const {
    return get<std::int16_t>(window, variable);
}

float StepView::single(std::string_view variable) const {
    return get<float>(window, variable);
}

std::string StepView::string(std::string_view variable) const {
    return get<std::string>(window, variable);
}

} // namespace monkey
