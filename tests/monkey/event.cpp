/*
 * Turns events into scenario lines and back, and carries them out on a form. Both directions of
 * the text form share one table of words, so a line written here parses back to the same event as
 * long as the control name holds no blank.
 */
#include "event.h"

#include "form.h"

#include <algorithm>

#include <array>
#include <utility>

namespace monkey {
namespace {

constexpr std::array<std::pair<Event::Kind, std::string_view>, 4> words{{
    {Event::Kind::pick, "pick"},
    {Event::Kind::type, "type"},
    {Event::Kind::edit, "edit"},
    {Event::Kind::click, "click"},
}};

std::string_view word_of(Event::Kind kind) {
    for (const auto &[k, word] : words)
        if (k == kind)
            return word;
    return {};
}

} // namespace

std::string scenario_line(const Event &event) {
    std::string line(word_of(event.kind));
    line += ' ';
    line += event.control;
    // An empty text still gets its blank: typing nothing into Tip gives "type Tip " with a blank
    // at the end, which parse_event needs.
    if (event.kind != Event::Kind::click) {
        line += ' ';
        line += event.text;
    }
    return line;
}

void do_event(calc::Form &form, const Event &event) {
    switch (event.kind) {
    case Event::Kind::pick: {
        const auto &entries = form.at(event.control).entries;
        const auto at = std::find(entries.begin(), entries.end(), event.text);
        // The position found is the index picked. An entry missing from the list would give the
        // list's size, one past the last index.
        form.pick(event.control, static_cast<int>(at - entries.begin()));
        break;
    }
    case Event::Kind::type:
        form.type(event.control, event.text);
        break;
    case Event::Kind::edit:
        form.edit(event.control, event.text);
        break;
    case Event::Kind::click:
        form.click(event.control);
        break;
    }
}

// The text is everything after the blank that follows the control name.
std::optional<Event> parse_event(std::string_view line) {
    const auto first = line.find(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view word = line.substr(0, first);
    const std::string_view rest = line.substr(first + 1);
    for (const auto &[kind, w] : words) {
        if (w != word)
            continue;
        // For "type Tip 5" rest is "Tip 5" and second is 3, so the control is "Tip" and the text
        // "5". Later blanks stay in the text.
        const auto second = rest.find(' ');
        if (kind == Event::Kind::click)
            return Event{kind, std::string(rest), {}};
        // Without a second blank the line is refused, while a blank with nothing after it means an
        // empty text.
        if (second == std::string_view::npos)
            return std::nullopt;
        return Event{kind, std::string(rest.substr(0, second)),
                     std::string(rest.substr(second + 1))};
    }
    return std::nullopt;
}

} // namespace monkey
