#include "scenario.h"

#include "calculation_sheet.h"
#include "coolant_regimes.h"
#include "number_text.h"
#include "programs.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using calc::Control;
using calc::ControlKind;

// Line feeds inside printed texts are written as the two characters \n.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string variable_text(const calc::VariableValue &value) {
    struct {
        std::string operator()(const std::string &s) const { return escaped(s); }
        std::string operator()(std::int16_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return calc::shortest_text(f); }
        std::string operator()(double d) const { return calc::shortest_text(d); }
    } visitor;
    return std::visit(visitor, value);
}

struct Command {
    std::string_view word;
    std::string_view name;
    std::string_view text;
};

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

bool has_text(ControlKind kind) {
    return kind != ControlKind::Line && kind != ControlKind::Picture;
}

class Scenario {
  public:
    Scenario(std::ostream &out, const WindowOpener &open) : out_(out), open_(open) {}

    // Nothing when the line ran, else the reason it could not.
    std::optional<std::string> run(const Command &c) {
        if (c.word == "open")
            return open(c);
        if (!window_)
            return "the first command must be open";
        if (c.word == "var")
            return var(c.name);
        if (c.word == "sheet" || c.word == "regimes") {
            if (!c.name.empty())
                return std::string(c.word) + " takes no name";
            return c.word == "sheet" ? sheet() : regimes();
        }
        const auto control = window_->form().name_of(c.name);
        if (!control)
            return "no control " + std::string(c.name);
        return act(c, *control);
    }

  private:
    std::optional<std::string> open(const Command &c) {
        if (window_)
            return "only one open per scenario";
        const programs::Program *program = programs::find(c.name);
        if (!program)
            return "no program " + std::string(c.name);
        if (c.text != "," && c.text != ".")
            return "the decimal separator must be , or .";
        window_ = open_(program->make_window, c.text.front());
        if (!window_)
            return std::string(c.name) + " cannot be opened here";
        return std::nullopt;
    }

    std::optional<std::string> var(std::string_view name) {
        const auto value = window_->variable(name);
        if (!value)
            return "no variable " + std::string(name);
        out_ << name << " = " << variable_text(*value) << '\n';
        return std::nullopt;
    }

    std::optional<std::string> sheet() {
        for (const std::string &line : calc::sheet_text_lines(calc::calculation_sheet(*window_)))
            out_ << "sheet: " << escaped(line) << '\n';
        return std::nullopt;
    }

    std::optional<std::string> regimes() {
        const auto results = calc::results_at_regimes(*window_);
        if (!results)
            return "the window cannot be copied";
        for (const calc::RegimeResult &result : *results) {
            out_ << "regime " << escaped(calc::regime_name(result)) << ": "
                 << escaped(result.result);
            for (const calc::ShownMessage &message : result.messages)
                out_ << " [" << message.code << ' ' << escaped(message.text) << ']';
            out_ << '\n';
        }
        return std::nullopt;
    }

    std::optional<std::string> act(const Command &c, calc::ControlName control_name) {
        calc::Form &form = window_->form();
        const Control &control = form.at(control_name);
        const std::string name(c.name);
        const ControlKind kind = control.kind;
        if (c.word == "type") {
            if (kind != ControlKind::TextBox && kind != ControlKind::ComboBox)
                return name + " is not a text box or list";
            form.set_text(control_name, c.text);
        } else if (c.word == "pick") {
            if (kind != ControlKind::ComboBox)
                return name + " is not a list";
            return pick(control_name, c.text);
        } else if (c.word == "click") {
            if (kind != ControlKind::Button && kind != ControlKind::CheckBox)
                return name + " is not a button or check box";
            if (!control.visible)
                return name + " is hidden";
            form.click(control_name);
        } else if (c.word == "text") {
            if (!has_text(kind))
                return name + " has no text";
            out_ << name << ": " << escaped(control.text) << '\n';
        } else if (c.word == "shown") {
            out_ << name << ": " << (control.visible ? "shown" : "hidden") << '\n';
        } else if (c.word == "list") {
            if (kind != ControlKind::ComboBox)
                return name + " is not a list";
            print_list(control);
        } else if (c.word == "ticked") {
            if (kind != ControlKind::CheckBox)
                return name + " is not a check box";
            out_ << name << ": " << (control.ticked ? "ticked" : "unticked") << '\n';
        } else {
            return "unknown command " + std::string(c.word);
        }
        return std::nullopt;
    }

    std::optional<std::string> pick(calc::ControlName list_name, std::string_view entry) {
        const Control &list = window_->form().at(list_name);
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            if (list.entries[i] == entry) {
                window_->form().choose_index(list_name, static_cast<int>(i));
                return std::nullopt;
            }
        return list.name + " has no entry " + std::string(entry);
    }

    void print_list(const Control &list) {
        out_ << list.name << ": [" << list.index << "]";
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            out_ << (i == 0 ? " " : " | ") << escaped(list.entries[i]);
        out_ << '\n';
    }

    std::ostream &out_;
    const WindowOpener &open_;
    calc::CalculatorWindow *window_ = nullptr;
};

bool skipped(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

} // namespace

void PrintedMessageBox::show(const std::string &text, int code, const std::string &title) {
    out_ << "message " << code << " \"" << escaped(title) << "\" " << escaped(text) << '\n';
}

int run_scenario(std::istream &in, std::ostream &out, std::ostream &err) {
    PrintedMessageBox message_box(out);
    std::unique_ptr<calc::CalculatorWindow> window;
    const WindowOpener open = [&](programs::WindowFactory make_window, char separator) {
        window = make_window(separator, message_box);
        window->activate();
        return window.get();
    };
    return run_scenario(in, out, err, open);
}

int run_scenario(std::istream &in, std::ostream &out, std::ostream &err, const WindowOpener &open) {
    Scenario scenario(out, open);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (skipped(line))
            continue;
        if (const auto failure = scenario.run(split(line))) {
            out.flush();
            err << "calc_script: line " << number << ": " << *failure << '\n';
            return 2;
        }
    }
    return 0;
}
