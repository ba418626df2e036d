// One thing a person does to a window, as the scenario driver writes it:
// pick an entry of a list, type a text into a box or a list field (and
// leave it), edit one and stay in it until the next event, click a button
// or the check box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {
class Form;
}

namespace monkey {

struct Event {
    enum class Kind { pick, type, edit, click } kind;
    std::string control;
    std::string text; // the entry picked or the text typed; empty for a click
};

// "pick Combo1 300", "type Tip 5", "click cmdRaschet": a calc_script line.
std::string scenario_line(const Event &event);

// Does the event to the form as a person does it; a pick's entry must be
// one of the list's.
void do_event(calc::Form &form, const Event &event);

// The event of a line that scenario_line wrote; nothing for any other line.
std::optional<Event> parse_event(std::string_view line);

} // namespace monkey
