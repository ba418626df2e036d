/*
 * Holds what a calculator window works with: its form, the decimal separator, the message box and
 * a list of named pointers to its variables. expose fills that list, and variable reads a value
 * through it at the moment of the call.
 */
#include "calculator_window.h"

namespace calc {

CalculatorWindow::CalculatorWindow(std::span<const ControlRow> controls, char decimal_separator,
                                   MessageBox &message_box)
    : form_(controls), separator_(decimal_separator), message_box_(message_box) {}

std::optional<VariableValue> CalculatorWindow::variable(std::string_view name) const {
    // The first entry with the name wins: after a second expose of one name, variable_names lists
    // it twice but this still reads the earlier pointer.
    for (const auto &[variable_name, ref] : variables_)
        if (variable_name == name)
            return std::visit([](auto *p) { return VariableValue(*p); }, ref);
    return std::nullopt;
}

std::vector<std::string_view> CalculatorWindow::variable_names() const {
    std::vector<std::string_view> names;
    for (const auto &variable : variables_)
        names.push_back(variable.first);
    return names;
}

void CalculatorWindow::message(const std::string &text, int code, const std::string &title) {
    // An empty title falls back to the window's own caption, the text of Form1.
    message_box_.show(text, code, title.empty() ? form_.text("Form1") : title);
}

void CalculatorWindow::expose(std::string_view name, VariableRef ref) {
    variables_.emplace_back(std::string(name), ref);
}

} // namespace calc
