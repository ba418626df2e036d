/*
 * Carries out scenario commands directly on the window model, with no view involved. The parsing,
 * the checks and the dispatch lie in scenario_lines::run_scenario, which calls back into
 * ModelDriver: open makes the window through the WindowOpener, act works one control or prints its
 * state, and print writes a line. The overload without an opener keeps the window and its message
 * box itself; the other leaves both to its caller. Output lines and messages go to out, while the
 * reason for a failed line goes to err.
 */
#include "scenario.h"

#include "scenario_lines.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using calc::Control;
using scenario_lines::Command;
using scenario_lines::Failure;

// The scenario's commands done on the window model itself, as the view
// hands a person's typing, picks and clicks to it.
class ModelDriver : public scenario_lines::Driver {
  public:
    ModelDriver(std::ostream &out, const WindowOpener &open) : out_(out), open_(open) {}

    Failure open(const programs::Program &program, char separator) override {
        // A null from the opener means the program is not available to this caller, and it also
        // clears the pointer to the window opened before.
        window_ = open_(program.make_window, separator);
        if (!window_)
            return std::string(program.name) + " cannot be opened here";
        return std::nullopt;
    }

    const calc::CalculatorWindow *window() const override { return window_; }

    // Relies on the checks made before the call: a window is open, the control exists and its kind
    // suits the word. The last branch therefore stands for "ticked", and a new command word needs
    // a branch of its own above it.
    Failure act(const Command &c, calc::ControlName name) override {
        calc::Form &form = window_->form();
        const Control &control = form.at(name);
        if (c.word == "type") {
            if (!control.visible)
                return std::string(c.name) + " is hidden";
            form.type(name, c.text);
        } else if (c.word == "edit") {
            if (!control.visible)
                return std::string(c.name) + " is hidden";
            form.edit(name, c.text);
        } else if (c.word == "leave") {
            form.leave(name);
        } else if (c.word == "pick") {
            return pick(name, c.text);
        } else if (c.word == "click") {
            if (!control.visible)
                return std::string(c.name) + " is hidden";
            form.click(name);
        } else if (c.word == "text") {
            print(std::string(c.name) + ": " + scenario_lines::escaped(control.text));
        } else if (c.word == "shown") {
            print(std::string(c.name) + ": " + (control.visible ? "shown" : "hidden"));
        } else if (c.word == "list") {
            print(scenario_lines::list_line(c.name, control.index, control.entries));
        } else {
            print(std::string(c.name) + ": " + (control.ticked ? "ticked" : "unticked"));
        }
        return std::nullopt;
    }

    void print(const std::string &line) override { out_ << line << '\n'; }

  private:
    // A person's pick first ends an edit left open elsewhere, which may
    // refill the list.
    Failure pick(calc::ControlName list_name, std::string_view entry) {
        window_->form().finish_edit();
        // Looked up after finish_edit, so that the search runs over the entries as the ended edit
        // leaves them. Of equal entries the first is picked.
        const Control &list = window_->form().at(list_name);
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            if (list.entries[i] == entry) {
                window_->form().pick(list_name, static_cast<int>(i));
                return std::nullopt;
            }
        return list.name + " has no entry " + std::string(entry);
    }

    std::ostream &out_;
    // Only a reference is held, so the opener must outlive the driver.
    const WindowOpener &open_;
    calc::CalculatorWindow *window_ = nullptr;
};

} // namespace

void PrintedMessageBox::show(const std::string &text, int code, const std::string &title) {
    out_ << scenario_lines::message_line(code, title, text) << '\n';
}

int run_scenario(std::istream &in, std::ostream &out, std::ostream &err) {
    // Declared before the window, and so destroyed after it, because the window is made with a
    // reference to this box.
    PrintedMessageBox message_box(out);
    std::unique_ptr<calc::CalculatorWindow> window;
    const WindowOpener open = [&](programs::WindowFactory make_window, char separator) {
        window = make_window(separator, message_box);
        // Activation runs before the window is handed over, so the first command already meets its
        // effects.
        window->activate();
        return window.get();
    };
    return run_scenario(in, out, err, open);
}

int run_scenario(std::istream &in, std::ostream &out, std::ostream &err, const WindowOpener &open) {
    ModelDriver driver(out, open);
    return scenario_lines::run_scenario(in, err, "calc_script", driver);
}
