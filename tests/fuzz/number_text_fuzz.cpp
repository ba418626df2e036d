// The number-text rules on arbitrary input: read_number on any bytes, and
// every writer on any float, double and 16-bit integer the bytes spell.
// None may crash or trip a sanitizer, and each keeps its promise:
// - read_number gives a number, never a NaN or an infinity;
// - single_text and double_text read back on a "." system give the value
//   to their 7 and 15 significant digits (the largest double where those
//   digits pass it), in the shortest form, and differ on a "," system only
//   in the separator;
// - result_text on a "," system never carries a separator;
// - flow_text has two decimals and the value rounded half away from zero;
// - int16_text reads back as itself; round_to_int16 keeps the 16-bit range.
#include "number_text.h"
#include "output_hint.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

void expect(bool ok, const char *property, const std::string &text) {
    if (ok)
        return;
    std::fprintf(stderr, "number_text_fuzz: %s: \"%s\"\n", property, text.c_str());
    std::abort();
}

template <class T> T take(const std::uint8_t *data, std::size_t size) {
    T value{};
    std::memcpy(&value, data, size < sizeof value ? size : sizeof value);
    return value;
}

// x to the given significant digits, as the C library rounds it; held at
// the largest double, as read_number holds a text beyond the range.
double to_digits(double x, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, x);
    const double rounded = std::strtod(buffer, nullptr);
    if (std::isinf(rounded))
        return std::copysign(std::numeric_limits<double>::max(), rounded);
    return rounded;
}

// No trailing zero after the separator, before any exponent.
bool shortest(const std::string &text, char separator) {
    const auto mantissa_end = text.find('E');
    const std::string mantissa = text.substr(0, mantissa_end);
    return mantissa.find(separator) == std::string::npos || mantissa.back() != '0';
}

std::string with_separator(std::string text, char from, char to) {
    for (char &c : text)
        if (c == from)
            c = to;
    return text;
}

void check_read_number(std::string_view text) {
    const double value = calc::read_number(text);
    expect(std::isfinite(value), "read_number gives a finite number", std::string(text));
}

void check_writer(double d, int digits, const std::string &point_text,
                  const std::string &comma_text, const char *name) {
    expect(calc::read_number(point_text) == to_digits(d, digits), name, point_text);
    expect(shortest(point_text, '.'), name, point_text);
    expect(comma_text == with_separator(point_text, '.', ','), name, comma_text);
}

void check_single(float f) {
    const std::string point = calc::single_text(f, '.');
    const std::string comma = calc::single_text(f, ',');
    if (!std::isfinite(f))
        return;
    check_writer(static_cast<double>(f), 7, point, comma, "single_text reads back");
    const std::string result = calc::result_text(f, ',');
    expect(result.find(',') == std::string::npos, "result_text on , has no separator", result);
    expect(calc::result_text(f, '.') == calc::double_text(calc::read_number(point), '.'),
           "result_text on . is the single text read back", calc::result_text(f, '.'));
}

void check_double(double d) {
    const std::string point = calc::double_text(d, '.');
    const std::string comma = calc::double_text(d, ',');
    if (std::isfinite(d))
        check_writer(d, 15, point, comma, "double_text reads back");
}

void check_flow(float f) {
    const std::string point = calc::flow_text(f, '.');
    const std::string comma = calc::flow_text(f, ',');
    if (!std::isfinite(f))
        return;
    const double cents = std::round(static_cast<double>(f) * 100.0);
    const std::size_t at = point.find('.');
    expect(at != std::string::npos && at + 3 == point.size(), "flow_text has two decimals", point);
    expect(comma == with_separator(point, '.', ','), "flow_text separator", comma);
    if (std::fabs(f) < 1e6f)
        expect(calc::read_number(point) == cents / 100.0, "flow_text rounds half away", point);
}

void check_int16(std::int16_t i, double d) {
    const std::string text = calc::int16_text(i);
    expect(calc::round_to_int16(calc::read_number(text)) == i, "int16_text reads back", text);
    const auto rounded = calc::round_to_int16(d);
    const double nearest = std::nearbyint(d);
    const bool fits = nearest >= -32768.0 && nearest <= 32767.0;
    expect(rounded.has_value() == fits, "round_to_int16 range", calc::double_text(d, '.'));
    if (rounded)
        expect(*rounded == nearest, "round_to_int16 halves to even", calc::double_text(d, '.'));
    const std::int16_t held = calc::saturate_to_int16(d);
    if (fits)
        expect(held == nearest, "saturate_to_int16 inside the range", calc::double_text(d, '.'));
}

void check_hint(float f, char separator) {
    const std::string hint = calc::output_hint(f, 40, separator);
    expect(!hint.empty() && hint.front() == '<', "output_hint starts with <", hint);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    check_read_number(std::string_view(reinterpret_cast<const char *>(data), size));
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::uint8_t *payload = data + 1;
    const std::size_t rest = size - 1;
    const auto f = take<float>(payload, rest);
    const auto d = take<double>(payload, rest);
    check_single(f);
    check_double(d);
    check_flow(f);
    check_int16(take<std::int16_t>(payload, rest), d);
    if (std::isfinite(f))
        check_hint(f, separator);
    return 0;
}
