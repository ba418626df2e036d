// The project file's JSON reader takes strict JSON only, and its writer's
// text reads back to the same value.
#include "case_name.h"
#include "json.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace schedule::json;

// Checks the parser from both sides and then the writer against it. The parser returns either a
// Value or a ParseError, and the tests tell acceptance from refusal by which one the variant
// holds. A table of refused texts comes first, then the depth limit, decoding and error positions,
// and last a value written and read back.
struct Refused {
    std::string_view name;
    std::string_view text;
};

// Must stand before the table, whose last row keeps only a view of this string.
const std::string deep = std::string(max_depth + 1, '[') + std::string(max_depth + 1, ']');

// A double backslash reaches the parser as a JSON escape, while the "\t" row holds a real tab,
// refused inside a string.
const Refused refused[] = {
    {"trailing_comma", "[1,]"},
    {"comment", "{} // x"},
    {"repeated_name", "{\"a\": 1, \"a\": 2}"},
    {"single_quotes", "['a']"},
    {"leading_zero", "[01]"},
    {"bare_point", "[1.]"},
    {"bare_minus", "[-]"},
    {"plus_sign", "[+1]"},
    {"invalid_utf8", "[\"\xC0\xAF\"]"},
    {"lone_low_surrogate", "[\"\\uDC00\"]"},
    {"high_surrogate_alone", "[\"\\uD800x\"]"},
    {"control_character", "[\"a\tb\"]"},
    {"unknown_escape", "[\"\\x\"]"},
    {"text_after_the_value", "{} {}"},
    {"cut_short", "{\"a\": [1, 2"},
    {"unclosed_string", "[\"abc"},
    {"nan", "[NaN]"},
    {"empty", ""},
    {"too_deep", deep},
};

class JsonRefuses : public testing::TestWithParam<Refused> {};

TEST_P(JsonRefuses, WhatIsNotStrictJson) {
    EXPECT_TRUE(std::holds_alternative<ParseError>(parse(GetParam().text)));
}

INSTANTIATE_TEST_SUITE_P(Texts, JsonRefuses, testing::ValuesIn(refused), unit::CaseName{});

// With the too_deep row, one level more, this pins the limit exactly.
TEST(Json, TakesTheDeepestNestingAllowed) {
    const std::string nested = std::string(max_depth, '[') + std::string(max_depth, ']');
    EXPECT_TRUE(std::holds_alternative<Value>(parse(nested)));
}

TEST(Json, ReadsEscapesAsUtf8AndTellsWhereItStopped) {
    const auto value = parse("\xEF\xBB\xBF {\"a\": \"\\u00e9\\ud83d\\ude00\\n\\\"\", \"b\": -12}");
    ASSERT_TRUE(std::holds_alternative<Value>(value));
    const Value &v = std::get<Value>(value);
    EXPECT_EQ(*v.member("a")->string(), "é\xF0\x9F\x98\x80\n\"");
    EXPECT_EQ(v.member("b")->integer(), -12);
    EXPECT_EQ(v.member("c"), nullptr);

    const auto error = std::get<ParseError>(parse("{\n  \"имя\": tru\n}"));
    EXPECT_EQ(error.line, 2);
    // Columns count characters from 1: two blanks, five for the quoted name, the colon and a blank
    // put "tru" at 10. Counting bytes would give 13.
    EXPECT_EQ(error.column, 10);
}

TEST(Json, WrittenTextReadsBackTheSameAndIsValidUtf8) {
    const Value value{Object{
        {"text", string_value("кавычка \" слэш \\ перевод\nстроки \x01 и \xFF")},
        {"list", Value{Array{integer_value(-3), boolean_value(true), Value{nullptr}}}},
    }};
    const auto read = parse(write(value));
    ASSERT_TRUE(std::holds_alternative<Value>(read));
    const Value &back = std::get<Value>(read);
    EXPECT_EQ(*back.member("text")->string(),
              "кавычка \" слэш \\ перевод\nстроки \x01 и \xEF\xBF\xBD")
        << "a byte that is no UTF-8 is written as U+FFFD";
    EXPECT_EQ(back.member("list")->array()->size(), 3u);
    EXPECT_EQ((*back.member("list")->array())[0].integer(), -3);
}

} // namespace
