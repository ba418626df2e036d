/*
 * Cuts scenario lines into their parts and turns values into text for printing. The parts are
 * views into the caller's line, so that line must outlive the Command made from it.
 */
#include "script_line.h"

#include <array>
#include <charconv>

namespace win_script {
namespace {

// Keeps the value's own type: 0.1f gives "0.1", while the same value widened to double would need
// many more digits. The locale plays no part in to_chars.
template <typename T> std::string shortest(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

// Only the first two blanks separate: "type A b c" gives "type", "A" and "b c". Parts that are
// absent stay empty.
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

// The overload is chosen by the type the variant holds; only strings need escaping to stay on one
// line.
std::string variable_text(const calc::VariableValue &value) {
    struct {
        std::string operator()(const std::string &s) const { return escaped(s); }
        std::string operator()(std::int16_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return shortest(f); }
        std::string operator()(double d) const { return shortest(d); }
    } visitor;
    return std::visit(visitor, value);
}

} // namespace win_script
