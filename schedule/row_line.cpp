/*
 * Gets a row's line by driving a copy of its device window as a person would and reading the
 * answer back from the result text. After the press, read_result parses the text, flow_of takes
 * the flow from the window's calculation record, and write_texts derives the margin and the
 * display texts. That order matters: the flow and the margin depend on has_output, which
 * read_result sets.
 */
#include "row_line.h"

#include "frame_names.h"
#include "number_text.h"
#include "single.h"
#include "temperature_head.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace schedule {
namespace {

class KeptMessages : public calc::MessageBox {
  public:
    void show(const std::string &text, int code, const std::string & /*title*/) override {
        messages.push_back({code, text});
    }
    std::vector<calc::ShownMessage> messages;
};

// A window without the variable, or with one that is not a 16-bit integer, counts as not
// searching.
bool in_search(const calc::CalculatorWindow &window) {
    const auto direction = window.variable("Napr_rasch");
    const auto *value = direction ? std::get_if<std::int16_t>(&*direction) : nullptr;
    return value && *value == static_cast<std::int16_t>(calc::Direction::size);
}

constexpr std::string_view output_prefix = "Теплоотдача прибора ";
constexpr std::string_view watts_suffix = " вт.";

// Q_shown and the device named, from the result line.
void read_result(RowLine &line) {
    const std::string &result = line.result;
    // The last sign is taken, so an "=" earlier in the line does not cut the text short.
    // "Теплоотдача прибора X=850 вт." gives the device "X" and the output text "850".
    const auto equals = result.rfind('=');
    if (equals == std::string::npos)
        return;
    std::string_view shown = std::string_view(result).substr(equals + 1);
    line.output = calc::read_number(shown);
    if (shown.ends_with(watts_suffix))
        shown.remove_suffix(watts_suffix.size());
    line.output_text = shown;
    line.has_output = line.output > 0;
    const auto prefix = result.find(output_prefix);
    // The second test keeps the length below from wrapping when the prefix does not end before the
    // "=".
    if (prefix != std::string::npos && prefix + output_prefix.size() <= equals)
        line.device =
            result.substr(prefix + output_prefix.size(), equals - prefix - output_prefix.size());
}

// The flow of the device the press found: the radiator's own, or the
// convector's output over the coolant's cooling.
float flow_of(const calc::CalculatorWindow &pressed) {
    const auto record = pressed.last_calculation();
    if (!record)
        return 0;
    if (record->flow)
        return *record->flow;
    const calc::CoolantTemperatures t = calc::read_coolant_temperatures(pressed.form());
    // An output of 1163 at 90/70 gives 1163 / 1.163 / 20 = 50. Equal temperatures divide by zero;
    // write_texts then shows "-", as the flow is not finite.
    return calc::single(static_cast<double>(record->output) / 1.163 / (t.inlet - t.outlet));
}

std::string margin_text(std::optional<double> margin) {
    if (!margin)
        return "-";
    // A double written with %.0f can run to 309 digits, so the buffer holds the longest margin.
    char text[400];
    std::snprintf(text, sizeof text, "%+.0f %%", *margin);
    return text;
}

void write_texts(RowLine &line, char separator) {
    line.flow_text =
        line.has_output && std::isfinite(line.flow) ? calc::flow_text(line.flow, separator) : "-";
    if (line.has_output && line.loss > 0) {
        // (Q / L - 1) x 100 as (Q - L) x 100 / L: whole numbers give an exact
        // half where there is one.
        const double margin = std::round((line.output - line.loss) * 100.0 / line.loss);
        // Rounding can give a negative zero, which would print as "-0 %": 998 against a loss of
        // 1000 is -0.2, rounded to -0.0.
        line.margin = margin == 0 ? 0.0 : margin;
    }
    // The rounded margin decides, so 998 against 1000 counts as covered.
    line.short_of_loss = !line.margin || *line.margin < 0;
    line.margin_text = margin_text(line.margin);
}

} // namespace

RowLine press_row(const RoomRow &row, std::string_view inlet, std::string_view outlet) {
    // Declared before the copy, so it is destroyed after the window that reports to it.
    KeptMessages kept;
    const std::unique_ptr<calc::CalculatorWindow> copy = row.device().copy(kept);
    calc::Form &form = copy->form();
    // Otherwise a press that writes no result would leave the kept window's old line to be read as
    // the new one.
    form.set_text(calc::ctl::result_line, "");
    form.type(calc::ctl::inlet_box, inlet);
    form.type(calc::ctl::outlet_box, outlet);
    form.type(calc::ctl::air_box, row.room().air);
    // The loss is typed only in a search; in the other direction the box keeps what the window
    // had.
    if (const auto box = copy->required_output_box(); box && in_search(*copy))
        form.type(*box, row.room().loss);
    form.click(calc::ctl::calculate_button);

    RowLine line;
    line.result = form.text(calc::ctl::result_line);
    line.messages = std::move(kept.messages);
    line.loss = calc::read_typed_number(row.room().loss, copy->separator());
    read_result(line);
    // Label5 was emptied: a line means this press gave a result.
    if (line.has_output)
        line.flow = flow_of(*copy);
    write_texts(line, copy->separator());
    return line;
}

std::string messages_text(const RowLine &line) {
    std::string text;
    for (const calc::ShownMessage &message : line.messages) {
        std::string one = message.text;
        for (char &c : one)
            if (c == '\n')
                c = ' ';
        // Messages "a\nb" and "c" give "(a b) (c)".
        text += (text.empty() ? "(" : " (") + one + ")";
    }
    return text;
}

} // namespace schedule
