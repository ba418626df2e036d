/*
 * Keeps what the windows share around a Form: variables looked up by name through stored pointers,
 * messages titled with the window's caption by default, and a copy of the window taken after each
 * successful press. Handlers and pointers belong to one window object, so a copy starts without
 * either and has to be connected before use.
 */
#include "calculator_window.h"

#include "frame_names.h"

namespace calc {

CalculatorWindow::CalculatorWindow(std::span<const ControlRow> controls, char decimal_separator,
                                   MessageBox &message_box)
    : form_(controls), separator_(decimal_separator), message_box_(message_box) {
    form_.set_separator(decimal_separator);
}

CalculatorWindow::CalculatorWindow(const CalculatorWindow &other, MessageBox &message_box)
    : form_(other.form_), separator_(other.separator_), message_box_(message_box),
      last_press_(other.last_press_) {}

namespace {

struct ValueOf {
    template <typename T> VariableValue operator()(const T *p) const { return *p; }
    // Direction is no alternative of VariableValue, so it goes out as its number: Direction::size
    // reads as 1.
    VariableValue operator()(const Direction *p) const { return static_cast<std::int16_t>(*p); }
};

} // namespace

std::optional<VariableValue> CalculatorWindow::variable(std::string_view name) const {
    for (const auto &[variable_name, ref] : variables_)
        if (variable_name == name)
            return std::visit(ValueOf{}, ref);
    return std::nullopt;
}

std::vector<std::string_view> CalculatorWindow::variable_names() const {
    std::vector<std::string_view> names;
    for (const auto &variable : variables_)
        names.push_back(variable.first);
    return names;
}

void CalculatorWindow::message(const std::string &text, int code, const std::string &title) {
    message_box_.show(text, code, title.empty() ? form_.text(form_.window_name()) : title);
}

void CalculatorWindow::expose(std::string_view name, VariableRef ref) {
    variables_.emplace_back(std::string(name), ref);
}

namespace {

// The kept window shows no message: nothing presses it.
class NoMessages : public MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Windows keep a reference to their message box, so this one has to outlive every kept window.
NoMessages no_messages;

} // namespace

// A press that returns false leaves the previously kept window in place.
void CalculatorWindow::connect_press(std::function<bool()> press) {
    form_.on_click(ctl::cmdRaschet, [this, press = std::move(press)] {
        if (!press())
            return;
        // The kept window keeps no earlier press of its own: presses do not
        // pile up.
        last_press_.reset();
        last_press_ = copy(no_messages);
    });
}

} // namespace calc
