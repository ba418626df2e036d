/*
 * Converts between field texts and numbers in both directions. Reading strips blanks, cuts out the
 * leading number and converts that prefix, so trailing text never causes a failure and no number
 * at all gives 0. Writing goes through general_text for display, through shortest_form for texts
 * that must read back exactly, or through flow_text for two fixed decimals. result_text joins both
 * directions, and its outcome depends on read_number accepting only a point. The functions keep no
 * state; the separator is passed in by the caller.
 */
#include "number_text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace calc {
namespace {

bool is_skipped(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Gives -1 both for a character that is no digit and for one too large for the radix, such as '8'
// in octal, so read_radix stops at either.
int digit_value(char c, int radix) {
    int v = -1;
    if (is_digit(c))
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < radix ? v : -1;
}

std::string without_blanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!is_skipped(c))
            out += c;
    return out;
}

// Accumulates in a double, so large inputs do not wrap or turn negative: "FFFF" gives 65535. No
// digits gives 0, and a sum that grew to infinity is held at the largest finite double.
double read_radix(std::string_view digits, int radix) {
    double value = 0;
    for (char c : digits) {
        const int d = digit_value(c, radix);
        if (d < 0)
            break;
        value = value * radix + d;
    }
    return value > DBL_MAX ? DBL_MAX : value;
}

// The longest prefix of s that is a decimal number, exponent letter "D"
// turned into "e" for the conversion.
std::string decimal_prefix(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    // Counts digits on both sides of the point together, so ".5" and "5." are numbers but a lone
    // "." or sign is not.
    std::size_t digits = 0;
    while (i < s.size() && is_digit(s[i]))
        out += s[i++], ++digits;
    if (i < s.size() && s[i] == '.') {
        out += s[i++];
        while (i < s.size() && is_digit(s[i]))
            out += s[i++], ++digits;
    }
    if (digits == 0)
        return {};
    // The exponent is collected apart and joined only once it has a digit: "12E" and "12E+" both
    // yield "12", while "1D3" yields "1e3".
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        std::size_t exponent_digits = 0;
        while (j < s.size() && is_digit(s[j]))
            exponent += s[j++], ++exponent_digits;
        if (exponent_digits > 0)
            out += exponent;
    }
    return out;
}

double parse_decimal(const std::string &number) {
    const char *first = number.data();
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    if (*first == '+')
        ++first;
    double value = 0;
    fast_float::from_chars(first, number.data() + number.size(), value);
    // A text beyond the double range reads as an infinity: held at the
    // largest finite double. One below it reads as 0.
    if (std::isinf(value))
        return std::copysign(DBL_MAX, value);
    return value;
}

// The value in %G style with the given significant digits (whatever the C
// library's locale), the decimal separator put in and a negative zero
// written as "0". A leading zero stays: "0.5".
std::string general_text(double value, int digits, char separator) {
    // Negative zero compares equal to 0 too, so it leaves here without its sign.
    if (value == 0)
        return "0";
    std::string text = fmt::format("{:.{}g}", value, digits);
    for (char &c : text) {
        if (c == '.')
            c = separator;
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

// The digits of a shortest text, without zeros at either end, and the
// decimal exponent of the first: "1055.4675" is "10554675" and 3.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};

// The value must not be zero, or there would be no first nonzero digit to find. For "0.00012" the
// digits are "000012" with one before the point; the first nonzero is at 4, so the exponent is 1 -
// 1 - 4 = -4 and the digits become "12".
ShortestDigits shortest_digits(const std::string &text) {
    ShortestDigits d;
    const auto e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const auto point = mantissa.find('.');
    const std::size_t whole_digits = point == std::string::npos ? mantissa.size() : point;
    for (char c : mantissa)
        if (is_digit(c))
            d.digits += c;
    const auto first = d.digits.find_first_not_of('0');
    d.exponent = static_cast<int>(whole_digits) - 1 - static_cast<int>(first);
    if (e != std::string::npos)
        d.exponent += std::stoi(text.substr(e + 1));
    d.digits = d.digits.substr(first, d.digits.find_last_not_of('0') + 1 - first);
    return d;
}

// As the C++ library writes a value in its shortest round-trip form; an
// infinity or an undefined value has no digits and is written by name.
std::string shortest_form(double value, const std::string &shortest) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    const std::string sign = value < 0 ? "-" : "";
    const ShortestDigits d = shortest_digits(shortest);
    const auto n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    const std::string exponent_digits = fmt::format("{:02}", e < 0 ? -e : e);
    // Both lengths leave out the sign, which is the same in either form. For 0.0001 the exponent
    // form takes 5 characters against 6, giving "1e-04"; for 0.001 both take 5, and the tie goes
    // to the fixed form.
    const int exponent_size = n + (n > 1 ? 1 : 0) + 2 + static_cast<int>(exponent_digits.size());
    const bool whole = e >= 0 && n <= e + 1;
    const int fixed_size = e < 0 ? n + 1 - e : whole ? e + 1 : n + 1;
    if (exponent_size < fixed_size) {
        std::string text = d.digits.substr(0, 1);
        if (n > 1)
            text += '.' + d.digits.substr(1);
        return sign + text + (e < 0 ? "e-" : "e+") + exponent_digits;
    }
    if (e < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d.digits;
    // Printed from the value, not by padding the shortest digits with zeros: the float 134217728
    // has the shortest digits 13421773, and padding would give 134217730.
    if (whole)
        return sign + fmt::format("{:.0f}", std::fabs(value));
    const auto point = static_cast<std::size_t>(e + 1);
    return sign + d.digits.substr(0, point) + '.' + d.digits.substr(point);
}

} // namespace

// Blanks go first, so "1 234" reads as 1234 and a blank may even stand inside "&H". An "&"
// followed by any other letter gives 0.
double read_number(std::string_view text) {
    const std::string s = without_blanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return read_radix(std::string_view(s).substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return read_radix(std::string_view(s).substr(2), 8);
        return 0;
    }
    const std::string number = decimal_prefix(s);
    return number.empty() ? 0.0 : parse_decimal(number);
}

double read_typed_number(std::string_view text, char separator) {
    constexpr std::string_view no_break_space = "\u00A0";
    constexpr std::string_view narrow_no_break_space = "\u202F";
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(no_break_space) || rest.starts_with(narrow_no_break_space)) {
            // These spaces take several bytes in UTF-8; the index moves to the last of them and
            // the loop's own step goes past it. The plain blank put in their place is dropped by
            // read_number.
            i +=
                (rest.starts_with(no_break_space) ? no_break_space : narrow_no_break_space).size() -
                1;
            s += ' ';
        } else if (text[i] == ',' && separator == ',') {
            s += '.';
        } else {
            s += text[i];
        }
    }
    return read_number(s);
}

std::optional<std::int16_t> round_to_int16(double value) {
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that an undefined value, which fails each comparison,
    // also gives nothing. The check must precede the cast, which is undefined for a value out of
    // range.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::int16_t saturate_to_int16(double value) {
    if (const auto exact = round_to_int16(value))
        return *exact;
    return value < 0 ? std::numeric_limits<std::int16_t>::min()
                     : std::numeric_limits<std::int16_t>::max();
}

std::string int16_text(std::int16_t value) {
    return std::to_string(value);
}

std::string single_text(float value, char separator) {
    return general_text(static_cast<double>(value), 7, separator);
}

std::string double_text(double value, char separator) {
    return general_text(value, 15, separator);
}

std::string result_text(float value, char separator) {
    // With "," the single 1234.5 becomes "1234,5", is read back as 1234 and written as "1234";
    // with "." it stays "1234.5".
    return double_text(read_number(single_text(value, separator)), separator);
}

std::string shortest_text(float value) {
    // The digits are taken from the float before widening; as a double, 0.1f would need
    // "0.10000000149011612".
    return shortest_form(static_cast<double>(value), fmt::format("{}", std::fabs(value)));
}

std::string shortest_text(double value) {
    return shortest_form(value, fmt::format("{}", std::fabs(value)));
}

// Works on whole hundredths: 0.125 gives 12.5, rounds to 13, is padded to "013" and comes out as
// ".13". The padding guarantees a digit ahead of the last two, and a lone "0" there is then
// removed.
std::string flow_text(float value, char separator) {
    // A float times 100 is exact in double, so this rounds the float itself.
    const double cents = std::round(static_cast<double>(value) * 100.0);
    // Catches small negatives as well, so -0.001 is written without a minus.
    if (cents == 0)
        return std::string(1, separator) + "00";
    std::string digits = fmt::format("{:.0f}", std::fabs(cents));
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    if (whole == "0")
        whole.clear();
    return (cents < 0 ? "-" : "") + whole + separator + digits.substr(digits.size() - 2);
}

} // namespace calc
