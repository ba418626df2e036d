#include "scenario_lines.h"

#include "calculation_sheet.h"
#include "coolant_regimes.h"
#include "number_text.h"
#include "programs.h"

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
        std::string operator()(const std::string &s) const { return escaped(s); }
        std::string operator()(std::int16_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return calc::shortest_text(f); }
        std::string operator()(double d) const { return calc::shortest_text(d); }
    } visitor;
    return std::visit(visitor, value);
}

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
    std::string_view otherwise;
};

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

class Lines {
  public:
    explicit Lines(Driver &driver) : driver_(driver) {}

    Failure run(const Command &c) {
        if (c.word == "open")
            return open(c);
        const calc::CalculatorWindow *window = driver_.window();
        if (!window)
            return "the first command must be open";
        if (c.word == "var")
            return var(*window, c.name);
        if (c.word == "sheet" || c.word == "regimes") {
            if (!c.name.empty())
                return std::string(c.word) + " takes no name";
            return c.word == "sheet" ? sheet(*window) : regimes(*window);
        }
        const auto control = window->form().name_of(c.name);
        if (!control)
            return "no control " + std::string(c.name);
        if (Failure refused = refusal(c.word, c.name, window->form().at(*control).kind))
            return refused;
        return driver_.act(c, *control);
    }

  private:
    Failure open(const Command &c) {
        if (driver_.window())
            return "only one open per scenario";
        const programs::Program *program = programs::find(c.name);
        if (!program)
            return "no program " + std::string(c.name);
        if (c.text != "," && c.text != ".")
            return "the decimal separator must be , or .";
        return driver_.open(*program, c.text.front());
    }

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

    Failure regimes(const calc::CalculatorWindow &window) {
        const auto results = calc::results_at_regimes(window);
        if (!results)
            return "the window cannot be copied";
        for (const calc::RegimeResult &result : *results) {
            std::string line =
                "regime " + escaped(calc::regime_name(result)) + ": " + escaped(result.result);
            for (const calc::ShownMessage &message : result.messages)
                line += " [" + std::to_string(message.code) + ' ' + escaped(message.text) + ']';
            driver_.print(line);
        }
        return std::nullopt;
    }

    Driver &driver_;
};

} // namespace

int run_scenario(std::istream &in, std::ostream &err, std::string_view driver_name,
                 Driver &driver) {
    Lines lines(driver);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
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

std::string list_line(std::string_view name, long long index,
                      const std::vector<std::string> &entries) {
    std::string line = std::string(name) + ": [" + std::to_string(index) + "]";
    for (std::size_t i = 0; i < entries.size(); ++i)
        line += (i == 0 ? " " : " | ") + escaped(entries[i]);
    return line;
}

std::string message_line(int code, std::string_view title, std::string_view text) {
    return "message " + std::to_string(code) + " \"" + escaped(title) + "\" " + escaped(text);
}

} // namespace scenario_lines
