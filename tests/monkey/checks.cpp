/*
 * Checks the state of a calculator window after a step and reports each breach to the failure
 * list. check_window goes through the controls, testing the form of the numbers in labels, the
 * contents of boxes and lists, and stray "nan" or "inf", then turns to the messages and the
 * variables. TypedTexts supplies what the user entered, so that it is not taken for the program's
 * own output; its entries are matched to controls by position, so the order of the form's controls
 * must stay the same.
 */
#include "checks.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace monkey {
namespace {

using calc::Control;
using calc::ControlKind;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Returns the length of the run of digits at i, which is 0 when i is already the end of the text.
std::size_t digits_from(std::string_view s, std::size_t i) {
    std::size_t j = i;
    while (j < s.size() && is_digit(s[j]))
        ++j;
    return j - i;
}

// The number between the last "=" of a line and its unit, or nothing when
// the line does not end in the unit.
std::optional<std::string_view> number_before(std::string_view line, std::string_view unit) {
    const auto equals = line.rfind('=');
    // The last test refuses an "=" that lies inside the unit and keeps the length below from
    // wrapping. With nothing between "=" and the unit the result is an empty view, not nullopt, so
    // the callers report it as a malformed number.
    if (equals == std::string_view::npos || !line.ends_with(unit) ||
        equals + 1 > line.size() - unit.size())
        return std::nullopt;
    return line.substr(equals + 1, line.size() - unit.size() - equals - 1);
}

bool is_int16_text(std::string_view text) {
    // The text must survive reading, rounding and writing back unchanged, so "12.5" fails although
    // it can be rounded.
    return !text.empty() && calc::round_to_int16(calc::read_number(text)) &&
           calc::int16_text(*calc::round_to_int16(calc::read_number(text))) == text;
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    // Only the bytes A to Z change, which leaves the UTF-8 bytes of Cyrillic letters as they are.
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The text with every typed text that holds "nan" or "inf" cut out, longest
// first: what is left was written by the program.
std::string without_typed(std::string text, const std::vector<std::string> &typed) {
    for (const std::string &t : typed) {
        // An empty text would be found at every position and erase nothing, so the loop below
        // would never end.
        if (t.empty())
            continue;
        // The search resumes at the place of the cut, because the rest of the text has moved up to
        // it; repeats standing side by side are all removed.
        for (auto at = text.find(t); at != std::string::npos; at = text.find(t, at))
            text.erase(at, t.size());
    }
    return text;
}

void check_lines(const Control &c, char separator, Failures &failures) {
    if (c.kind != ControlKind::Label)
        return;
    // A label without "=" or without this unit yields no number and passes untested.
    if (const auto number = number_before(c.text, " вт.");
        number && !is_written_number(*number, separator))
        failures.fail("result number " + c.name, c.text);
    if (const auto number = number_before(c.text, " л/час.");
        number && !is_written_flow(*number, separator))
        failures.fail("flow number " + c.name, c.text);
    // The head label is held to more than the others: apart from the bare "T=", a missing unit is
    // a failure too. "T=60 °C" gives "60", which passes.
    if (c.name == "Lbl_Delta_T" && c.text != "T=") {
        const auto number = number_before(c.text, " °C");
        if (!number || !is_written_number(*number, separator))
            failures.fail("head number", c.text);
    }
}

// A box or list field the program wrote (not the user's typed text, not
// its design text) holds what the program may write there: nothing, a
// 16-bit count or length, the hint "<" and a number; or an entry.
void check_written_input(const Control &c, std::size_t i, const TypedTexts &typed, char separator,
                         Failures &failures) {
    if (c.text.empty() || c.text == typed.design.texts[i] ||
        (typed.last[i] && *typed.last[i] == c.text))
        return;
    if (c.kind == ControlKind::TextBox) {
        // "<1503" is tested as "1503". The separator counts as well: "<1006.65" fails in a window
        // that writes a decimal comma.
        const bool hint = c.text.front() == '<' &&
                          is_written_number(std::string_view(c.text).substr(1), separator);
        if (!hint && !is_int16_text(c.text))
            failures.fail("box text " + c.name, c.text);
    } else if (c.kind == ControlKind::ComboBox) {
        if (std::find(c.entries.begin(), c.entries.end(), c.text) == c.entries.end())
            failures.fail("list text " + c.name, c.text);
    }
}

void check_nan_or_inf(const Control &c, const TypedTexts &typed, Failures &failures) {
    if (has_nan_or_inf(without_typed(c.text, typed.with_nan_or_inf)))
        failures.fail("nan or inf in " + c.name, c.text);
    // Typed texts are not cut from the entries, so "nan" or "inf" in a list fails even if the user
    // once typed it.
    for (const std::string &entry : c.entries)
        if (has_nan_or_inf(entry))
            failures.fail("nan or inf in the entries of " + c.name, entry);
}

void check_messages(const StepView &view, std::span<const MessageRule> rules, Failures &failures) {
    for (const ShownMessage &m : view.messages)
        if (!allowed(rules, m, view.text("Form1")))
            failures.fail("message", std::to_string(m.code) + " \"" + m.title + "\" " + m.text);
}

// Single and double variables are numbers; only the temperature head may
// be infinite (an inlet of 1E39), and the calculation refuses it.
void check_variables(const calc::CalculatorWindow &window, Failures &failures) {
    for (std::string_view name : window.variable_names()) {
        const calc::VariableValue value = *window.variable(name);
        // Stays 0 for a value that is neither float nor double, which therefore passes the test
        // below.
        double x = 0;
        if (const float *f = std::get_if<float>(&value))
            x = static_cast<double>(*f);
        else if (const double *d = std::get_if<double>(&value))
            x = *d;
        if (std::isnan(x) || (std::isinf(x) && name != "Delta_T"))
            failures.fail("variable " + std::string(name), std::to_string(x));
    }
}

} // namespace

// The design texts are those of the form at this moment, so the object has to be built before any
// step changes the form.
TypedTexts::TypedTexts(const calc::Form &form)
    : last(form.controls().size()), design(snapshot(form)) {}

void TypedTexts::typed(std::size_t control, const std::string &text) {
    // Only the newest text of a control is kept here, while the texts with "nan" or "inf" collect
    // below without loss, since an older one may still stand in some control.
    last[control] = text;
    if (has_nan_or_inf(text) &&
        std::find(with_nan_or_inf.begin(), with_nan_or_inf.end(), text) == with_nan_or_inf.end()) {
        with_nan_or_inf.push_back(text);
        // Longest first matters when one text holds another: cutting "inf" before "1inf2" would
        // leave a stray "12" behind.
        std::sort(with_nan_or_inf.begin(), with_nan_or_inf.end(),
                  [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    }
}

bool has_nan_or_inf(std::string_view text) {
    const std::string lower = lower_ascii(text);
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// -?D+(SEP D+)?(E[+-]DD+)?
bool is_written_number(std::string_view s, char separator) {
    // The index moves past each part in turn. For "-1.5E+10" with "." it goes 1 after the sign, 2
    // after the whole part, 4 after the fraction and 8 after the exponent, which is the length, so
    // the text passes.
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    const std::size_t whole = digits_from(s, i);
    if (whole == 0)
        return false;
    i += whole;
    if (i < s.size() && s[i] == separator) {
        const std::size_t fraction = digits_from(s, i + 1);
        // A separator needs digits after it, so "12." fails.
        if (fraction == 0)
            return false;
        i += 1 + fraction;
    }
    if (i < s.size() && s[i] == 'E') {
        if (i + 1 >= s.size() || (s[i + 1] != '+' && s[i + 1] != '-'))
            return false;
        const std::size_t exponent = digits_from(s, i + 2);
        if (exponent < 2)
            return false;
        i += 2 + exponent;
    }
    // Anything left over fails the text, including the wrong separator: "1.5" read with "," stops
    // at index 1.
    return i == s.size();
}

// -?D*SEP DD
bool is_written_flow(std::string_view s, char separator) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    i += digits_from(s, i);
    // The length is compared first, so the three indexes after it stay inside the text. ",50"
    // passes with no whole digits, while "12,5" fails because 2 + 3 is not 4.
    return i + 3 == s.size() && s[i] == separator && is_digit(s[i + 1]) && is_digit(s[i + 2]);
}

void check_window(const StepView &view, const TypedTexts &typed,
                  std::span<const MessageRule> messages, Failures &failures) {
    const char separator = view.window.separator();
    const auto &controls = view.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        // Lines and pictures are passed over; the window itself is not, so its caption is searched
        // for "nan" and "inf" too.
        if (c.kind == ControlKind::Line || c.kind == ControlKind::Picture)
            continue;
        check_lines(c, separator, failures);
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox)
            check_written_input(c, i, typed, separator, failures);
        check_nan_or_inf(c, typed, failures);
    }
    check_messages(view, messages, failures);
    check_variables(view.window, failures);
}

} // namespace monkey
