// A small strict JSON reader and writer for the project file. Reading
// takes one value of RFC 8259 with no extensions: no comments, no trailing
// commas, no repeated names in an object, valid UTF-8 in strings, a UTF-8
// byte-order mark before the value at most; it stops at a depth of
// max_depth nested arrays and objects. Numbers keep their text; the file's
// numbers are integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace schedule::json {

inline constexpr int max_depth = 32;

struct Value;
struct Member;
using Array = std::vector<Value>;
// The members in the order of the text.
using Object = std::vector<Member>;

struct Number {
    std::string text;
};

struct Value {
    std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> data;

    // The member's value, or null when the object lacks it (or this is no
    // object).
    const Value *member(std::string_view name) const;
    const std::string *string() const { return std::get_if<std::string>(&data); }
    const Array *array() const { return std::get_if<Array>(&data); }
    const Object *object() const { return std::get_if<Object>(&data); }
    const bool *boolean() const { return std::get_if<bool>(&data); }
    // A number with no fraction or exponent that fits the range.
    std::optional<std::int64_t> integer() const;
};

struct Member {
    std::string name;
    Value value;
};

struct ParseError {
    std::string what; // in the program's words
    int line = 1;
    int column = 1;
};

std::variant<Value, ParseError> parse(std::string_view text);

// Two-blank indents; an array or object whose values are all scalars goes
// on one line.
std::string write(const Value &value);

// Values for the writer.
Value string_value(std::string_view text);
Value integer_value(std::int64_t value);
Value boolean_value(bool value);

} // namespace schedule::json
