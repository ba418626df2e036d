// The separator the programs write numbers with, from what a view's
// toolkit says of the locale and what the person asked for.
#include "decimal_separator.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

struct Case {
    std::string_view name;
    std::string_view asked;
    std::string_view locale_sign;
    char separator;
};

constexpr std::array<Case, 11> cases{{
    // What was asked wins over the locale, either way round.
    {"asked point on a comma locale", ".", ",", '.'},
    {"asked comma on a point locale", ",", ".", ','},
    {"asked comma on a locale that cannot tell", ",", "", ','},
    // Nothing asked, or nothing the programs write: the locale's sign.
    {"comma locale", "", ",", ','},
    {"point locale", "", ".", '.'},
    {"asked semicolon, point locale", ";", ".", '.'},
    {"asked two signs, point locale", ",,", ".", '.'},
    // A sign the programs do not write counts as the comma: the Arabic
    // decimal sign (U+066B), a sign of two characters, and a locale the
    // system cannot tell.
    {"arabic sign", "", "\xd9\xab", ','},
    {"two-character sign", "", ".,", ','},
    {"unknown locale", "", "", ','},
    {"unknown locale, asked point", ".", "", '.'},
}};

TEST(DecimalSeparator, AskedWinsElseTheLocaleSignElseComma) {
    for (const Case &c : cases)
        EXPECT_EQ(calc::decimal_separator(c.asked, c.locale_sign), c.separator) << c.name;
}

} // namespace
