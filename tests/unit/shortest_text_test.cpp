// The shortest texts a scenario's var prints: the fewest digits that read
// back to the same value, in fixed or exponent form as the C++ library
// writes them, on a build whose library has no such writer too.
#include "case_name.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace {

using calc::shortest_text;

template <class T> struct ShortestCase {
    std::string_view name;
    T value;
    std::string_view text;
};

constexpr auto single_cases = std::to_array<ShortestCase<float>>({
    {"zero", 0.0f, "0"},
    {"negative_zero", -0.0f, "-0"},
    {"whole", 60.0f, "60"},
    {"tenth", 0.1f, "0.1"},
    {"seven_digit_fraction", 0.8133759f, "0.8133759"},
    {"worked_output", 1055.4675f, "1055.4675"},
    {"negative", -12.5f, "-12.5"},
    // "1e+08" is shorter than "100000000".
    {"exponent_shorter", 1e8f, "1e+08"},
    // "0.001" and "1e-03" are as long: fixed form.
    {"tie_goes_fixed", 0.001f, "0.001"},
    {"small_exponent_shorter", 1e-4f, "1e-04"},
    // Fixed form (12 characters against 13 for "3.1667628e+11") writes the
    // whole value's own digits, not the 8 shortest ones padded with zeros.
    {"whole_with_all_its_digits", 316676276224.0f, "316676276224"},
    {"largest", std::numeric_limits<float>::max(), "3.4028235e+38"},
    {"infinity", std::numeric_limits<float>::infinity(), "inf"},
    {"negative_infinity", -std::numeric_limits<float>::infinity(), "-inf"},
    {"undefined", std::numeric_limits<float>::quiet_NaN(), "nan"},
    {"negative_undefined", -std::numeric_limits<float>::quiet_NaN(), "nan"},
});

constexpr auto double_cases = std::to_array<ShortestCase<double>>({
    {"zero", 0.0, "0"},
    {"whole", 60.0, "60"},
    {"tenth", 0.1, "0.1"},
    {"exponent_shorter", 1e15, "1e+15"},
    {"small_exponent_shorter", 0.0001, "1e-04"},
    {"two_to_the_60_all_digits", 1152921504606846976.0, "1152921504606846976"},
    {"largest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"negative_three_digit_exponent", -1.5e-300, "-1.5e-300"},
    {"infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"negative_infinity", -std::numeric_limits<double>::infinity(), "-inf"},
    {"undefined", std::numeric_limits<double>::quiet_NaN(), "nan"},
});

class ShortestSingle : public testing::TestWithParam<ShortestCase<float>> {};
class ShortestDouble : public testing::TestWithParam<ShortestCase<double>> {};

TEST_P(ShortestSingle, WritesTheFewestDigits) {
    EXPECT_EQ(shortest_text(GetParam().value), GetParam().text);
}

TEST_P(ShortestDouble, WritesTheFewestDigits) {
    EXPECT_EQ(shortest_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShortestSingle, testing::ValuesIn(single_cases), unit::CaseName{});
INSTANTIATE_TEST_SUITE_P(Rows, ShortestDouble, testing::ValuesIn(double_cases), unit::CaseName{});

#if defined(__cpp_lib_to_chars)
// Where the C++ library has the writer, every value agrees with it: any bit
// pattern, and whole numbers and fractions of every size.
template <class T> std::string library_text(T value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

template <class T, class Bits> T from_bits(Bits bits) {
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(ShortestText, AgreesWithTheLibraryWriter) {
    std::mt19937_64 random(11);
    int differing = 0;
    auto check = [&](auto value) {
        if (std::isfinite(value) && shortest_text(value) != library_text(value) && ++differing < 5)
            ADD_FAILURE() << library_text(value) << " written as " << shortest_text(value);
    };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = random();
        check(from_bits<double>(bits));
        check(from_bits<float>(static_cast<std::uint32_t>(bits >> 32)));
        check(std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 140) - 70));
        check(std::ldexp(static_cast<float>(bits >> 40), static_cast<int>(bits % 90) - 45));
    }
    EXPECT_EQ(differing, 0);
}
#endif

} // namespace
