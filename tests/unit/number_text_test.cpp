// The number-text rules by which every handler turns box texts into numbers
// and numbers back into texts, on a system with "," and on one with ".".
#include "case_name.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace calc;

// What reading gives in place of infinity when a text is too large; the rounding rows also use it
// as an input far out of range.
constexpr double largest = std::numeric_limits<double>::max();

// Reading takes no separator: "." is the only point, whatever the system
// writes, so each row holds for both kinds of system.
struct ReadCase {
    std::string_view name;
    std::string_view text;
    double value;
};

// Blanks, tabs and line feeds are dropped wherever they stand, so "1 E 2" reads as 1E2 = 100 and
// "&H 1 F" as 1 × 16 + 15 = 31. Reading ends at the first character that cannot continue the
// number: "&O78" keeps 7, and "7E+" drops the unfinished exponent and keeps 7. A text without a
// leading number gives 0, so the result alone does not tell "abc" or an empty box from a typed
// "0".
constexpr auto read_cases = std::to_array<ReadCase>({
    {"whole", "90", 90},
    {"point_fraction", "90.5", 90.5},
    {"comma_stops", "90,5", 90},
    {"comma_first", ",5", 0},
    {"blank_inside", "9 0", 90},
    {"blanks_tabs_line_feeds", " 1\t2\n3 ", 123},
    {"blank_after_sign", "- 5", -5},
    {"leading_plus", "+7", 7},
    {"point_without_whole", ".5", 0.5},
    {"negative_point_without_whole", "-.25", -0.25},
    {"point_without_fraction", "5.", 5},
    {"second_point_stops", "1.2.3", 1.2},
    {"letters_stop", "12abc", 12},
    {"exponent_e", "1.5E3", 1500},
    {"exponent_e_negative", "25E-1", 2.5},
    {"exponent_d", "2D2", 200},
    {"exponent_d_signed", "2D+2", 200},
    {"exponent_without_digits", "7E", 7},
    {"exponent_sign_without_digits", "7E+", 7},
    {"blank_inside_exponent", "1 E 2", 100},
    {"hexadecimal", "&HFF", 255},
    {"hexadecimal_stops", "&H1G", 1},
    {"hexadecimal_blank_inside", "&H 1 F", 31},
    {"octal", "&O17", 15},
    {"octal_stops_at_eight", "&O78", 7},
    {"ampersand_alone", "&5", 0},
    {"empty", "", 0},
    {"blanks_only", "   ", 0},
    {"sign_alone_minus", "-", 0},
    {"sign_alone_plus", "+", 0},
    {"point_alone", ".", 0},
    {"hint", "<1006", 0},
    {"letters", "abc", 0},
    {"huge_exponent", "1E400", largest},
    {"huge_negative_exponent", "-1D999", -largest},
    {"huge_without_exponent",
     "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000",
     largest},
    {"tiny_exponent", "1E-400", 0},
});

class ReadNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsTheLeadingNumber) {
    const ReadCase &c = GetParam();
    const double value = read_number(c.text);
    // Callers calculate with the result straight away, so even 1E400 has to come back finite.
    // Checked apart from the value, an infinity or a NaN is named as such in the failure.
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReadNumber, testing::ValuesIn(read_cases), unit::CaseName{});

// A number whose rounded value is outside -32768..32767 gives nothing.
struct RoundCase {
    std::string_view name;
    double value;
    std::optional<std::int16_t> rounded;
};

// The range applies to the rounded number, not to the input. 32767.4 and -32768.5 lie outside the
// range but round to 32767 and -32768, so they pass. 32767.5 is a tie whose even neighbour is
// 32768, so it gives nothing, and -32768.6 rounds to -32769 and gives nothing either. Infinity and
// NaN have no integer to round to and must be refused before a conversion, which would be
// undefined for them.
constexpr auto round_cases = std::to_array<RoundCase>({
    {"half_down_to_even", 2.5, 2},
    {"half_up_to_even", 3.5, 4},
    {"negative_half_to_even", -2.5, -2},
    {"negative_half_away_to_even", -3.5, -4},
    {"zero_half", 0.5, 0},
    {"one_half", 1.5, 2},
    {"below_half", 2.4999, 2},
    {"above_half", 2.5001, 3},
    {"small_negative", -0.4, 0},
    {"largest", 32767, 32767},
    {"largest_plus_fraction", 32767.4, 32767},
    {"half_below_largest", 32766.5, 32766},
    {"half_above_largest", 32767.5, std::nullopt},
    {"smallest", -32768, -32768},
    {"half_below_smallest", -32768.5, -32768},
    {"past_smallest", -32768.6, std::nullopt},
    {"smallest_minus_one", -32769, std::nullopt},
    {"typed_40000", 40000, std::nullopt},
    {"largest_double", largest, std::nullopt},
    {"infinity", std::numeric_limits<double>::infinity(), std::nullopt},
    {"not_a_number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
});

class RoundToInt16 : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16, RoundsHalvesToEvenWithinRange) {
    const RoundCase &c = GetParam();
    // An empty optional equals only std::nullopt, so a 0 returned for an out of range value would
    // fail here.
    EXPECT_EQ(round_to_int16(c.value), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Rows, RoundToInt16, testing::ValuesIn(round_cases), unit::CaseName{});

// Has one text for both systems, since a whole number contains no separator.
struct Int16TextCase {
    std::string_view name;
    std::int16_t value;
    std::string_view text;
};

// The smallest value has a row of its own because its magnitude, 32768, does not fit in 16 bits;
// code that negates first and then writes the digits has to do so in a wider type.
constexpr auto int16_text_cases = std::to_array<Int16TextCase>({
    {"zero", 0, "0"},
    {"positive", 50, "50"},
    {"negative", -100, "-100"},
    {"largest", 32767, "32767"},
    {"smallest", -32768, "-32768"},
});

class Int16Text : public testing::TestWithParam<Int16TextCase> {};

TEST_P(Int16Text, WritesDigitsWithMinusOnly) {
    EXPECT_EQ(int16_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, Int16Text, testing::ValuesIn(int16_text_cases), unit::CaseName{});

// A value with its text on a "," system and on a "." system.
template <class T> struct TextCase {
    std::string_view name;
    // Kept in the type the tested function takes. 0.1f widened to double would show as
    // 0.100000001490116 at fifteen digits, while as a single it is written 0.1.
    T value;
    std::string_view comma;
    std::string_view point;
};

using SingleCase = TextCase<float>;
using DoubleCase = TextCase<double>;

// Seven significant digits are kept, wherever the separator falls: 164.94055 becomes 164.9406. A
// whole part of eight digits switches to the exponent form, so 9999999 stays plain and 10000000 is
// written 1E+07. The exponent has a sign and at least two digits, and negative zero loses its
// minus.
constexpr auto single_text_cases = std::to_array<SingleCase>({
    {"zero", 0.0f, "0", "0"},
    {"negative_zero", -0.0f, "0", "0"},
    {"whole", 60.0f, "60", "60"},
    {"fraction", 60.25f, "60,25", "60.25"},
    {"half_with_leading_zero", 0.5f, "0,5", "0.5"},
    {"negative_half", -0.5f, "-0,5", "-0.5"},
    {"negative", -12.5f, "-12,5", "-12.5"},
    {"tenth_shortest", 0.1f, "0,1", "0.1"},
    {"third_seven_digits", 1.0f / 3.0f, "0,3333333", "0.3333333"},
    {"no_trailing_zeros", 1876.43f, "1876,43", "1876.43"},
    {"rounded_to_seven_digits", 164.94055f, "164,9406", "164.9406"},
    {"seven_digit_whole", 1234567.0f, "1234567", "1234567"},
    {"largest_below_exponent_form", 9999999.0f, "9999999", "9999999"},
    {"exponent_form_from_1e7", 10000000.0f, "1E+07", "1E+07"},
    {"exponent_form_eight_digits", 12345678.0f, "1,234568E+07", "1.234568E+07"},
    {"negative_exponent_form", -12345678.0f, "-1,234568E+07", "-1.234568E+07"},
    {"very_small", 1e-10f, "1E-10", "1E-10"},
    {"very_small_fraction", 1.5e-10f, "1,5E-10", "1.5E-10"},
});

class SingleText : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleText, WritesUpToSevenDigits) {
    const SingleCase &c = GetParam();
    // The two texts of a row differ only in the separator; digits, sign and exponent must not
    // depend on the system.
    EXPECT_EQ(single_text(c.value, ','), c.comma);
    EXPECT_EQ(single_text(c.value, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Rows, SingleText, testing::ValuesIn(single_text_cases), unit::CaseName{});

// The limits are those of fifteen digits: 12345678, already in exponent form as a single, stays
// plain here, and the exponent form starts at 1E+15. The head for an inlet of 90.1 carries the
// binary error of 90.1, which lies beyond the fifteenth digit, so the text is a clean 60.05.
constexpr auto double_text_cases = std::to_array<DoubleCase>({
    {"zero", 0.0, "0", "0"},
    {"negative_zero", -0.0, "0", "0"},
    {"negative_whole", -5.0, "-5", "-5"},
    {"half_with_leading_zero", 0.5, "0,5", "0.5"},
    {"head_of_inlet_90_1", (90.1 + 70.0) / 2 - 20.0, "60,05", "60.05"},
    {"tenth_shortest", 0.1, "0,1", "0.1"},
    {"third_fifteen_digits", 1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
    {"eight_digits_stay_plain", 12345678.0, "12345678", "12345678"},
    {"fifteen_digit_whole", 123456789012345.0, "123456789012345", "123456789012345"},
    {"exponent_form_from_1e15", 1e15, "1E+15", "1E+15"},
    {"exponent_form_sixteen_digits", 1234567890123456.0, "1,23456789012346E+15",
     "1.23456789012346E+15"},
    {"very_small", 1e-10, "1E-10", "1E-10"},
});

class DoubleText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, WritesUpToFifteenDigits) {
    const DoubleCase &c = GetParam();
    EXPECT_EQ(double_text(c.value, ','), c.comma);
    EXPECT_EQ(double_text(c.value, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Rows, DoubleText, testing::ValuesIn(double_text_cases), unit::CaseName{});

// The output text: written, read back (stopping at a comma) and written again.
constexpr auto result_text_cases = std::to_array<SingleCase>({
    {"fraction_cut", 1234.567f, "1234", "1234.567"},
    {"negative_cut_towards_zero", -12.5f, "-12", "-12.5"},
    {"below_one", 0.5f, "0", "0.5"},
    {"negative_below_one", -0.5f, "0", "-0.5"},
    {"zero", 0.0f, "0", "0"},
    {"whole", 1428.0f, "1428", "1428"},
    {"worked_output", 1876.43f, "1876", "1876.43"},
    {"ln_1_300_8", 164.9405517578125f, "164", "164.9406"},
    {"exponent_form_cut_at_comma", 12345678.0f, "1", "12345680"},
    {"very_small_has_no_comma", 1e-10f, "1E-10", "1E-10"},
});

class ResultText : public testing::TestWithParam<SingleCase> {};

// On a "," system 1234.567 is written "1234,567", read back as 1234 and written "1234". For
// 12345678 the first text is "1,234568E+07", of which only 1 survives. On a "." system that text
// reads back whole as 12345680 and is written with all eight digits, so the second writing follows
// the double rules; the single rules would give the exponent form again. 1E-10 contains no comma
// and passes unchanged on both systems.
TEST_P(ResultText, KeepsOnlyWhatReadsBack) {
    const SingleCase &c = GetParam();
    EXPECT_EQ(result_text(c.value, ','), c.comma);
    EXPECT_EQ(result_text(c.value, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Rows, ResultText, testing::ValuesIn(result_text_cases), unit::CaseName{});

// Pattern "###.00": two decimals, halves away from zero, no digit before the
// separator below 1.
constexpr auto flow_text_cases = std::to_array<SingleCase>({
    {"eighth_half_away", 0.125f, ",13", ".13"},
    {"five_eighths_half_away", 0.625f, ",63", ".63"},
    {"negative_eighth_half_away", -0.125f, "-,13", "-.13"},
    {"half", 0.5f, ",50", ".50"},
    {"zero", 0.0f, ",00", ".00"},
    {"below_a_cent", 0.004f, ",00", ".00"},
    {"two_decimals", 42.99f, "42,99", "42.99"},
    {"one_decimal_padded", 1234.5f, "1234,50", "1234.50"},
    {"whole_padded", 100.0f, "100,00", "100.00"},
    {"no_grouping", 1000000.0f, "1000000,00", "1000000.00"},
    {"carry_into_whole", 0.996f, "1,00", "1.00"},
    {"stays_below_one", 0.994f, ",99", ".99"},
    {"carry_into_hundreds", 99.995f, "100,00", "100.00"},
    {"worked_flow", 36.166542053222656f, "36,17", "36.17"},
    {"ln_1_300_8_flow", 7.658796787261963f, "7,66", "7.66"},
});

class FlowText : public testing::TestWithParam<SingleCase> {};

TEST_P(FlowText, WritesTwoDecimals) {
    const SingleCase &c = GetParam();
    EXPECT_EQ(flow_text(c.value, ','), c.comma);
    EXPECT_EQ(flow_text(c.value, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Rows, FlowText, testing::ValuesIn(flow_text_cases), unit::CaseName{});

} // namespace
