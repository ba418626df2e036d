/*
 * Turns JSON text into a tree of values and writes such a tree back as indented text. Parsing is a
 * recursive descent over one shared position: the first character of a value picks the function
 * that reads it, and arrays and objects call back for what they hold. The first failure records
 * its message and place, and every caller then returns false until the whole parse gives up.
 * Writing recurses in the same way and appends to one string. Numbers stay as text in both
 * directions, so they come back out as they were spelled.
 */
#include "json.h"

#include "utf8.h"

#include <charconv>

namespace schedule::json {
namespace {

// One parser serves one text. Its functions return true with the position just past what they
// read, or false once error_ is set, so a caller only has to pass false on.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::variant<Value, ParseError> document() {
        // A UTF-8 byte order mark is skipped only here, at the very start; anywhere else outside a
        // string it is refused as an unexpected character.
        if (text_.starts_with("\xEF\xBB\xBF"))
            pos_ = 3;
        skip_blanks();
        Value value;
        if (!parse_value(value, 0))
            return error_;
        skip_blanks();
        // One value is the whole document, so "1 2" stops here with the position on the 2.
        if (pos_ != text_.size())
            return fail("после данных лишний текст");
        return value;
    }

  private:
    ParseError fail(std::string what) {
        ParseError error{std::move(what), 1, 1};
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++error.line;
                // UTF-8 continuation bytes (10xxxxxx) are not counted below, so a Cyrillic letter
                // of two bytes is one column.
                error.column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++error.column;
            }
        }
        error_ = error;
        return error;
    }

    bool failed(std::string what) {
        fail(std::move(what));
        return false;
    }

    bool at_end() const { return pos_ >= text_.size(); }
    // Reads without a bounds check: callers test at_end() first.
    char peek() const { return text_[pos_]; }

    void skip_blanks() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++pos_;
    }

    // Compares only the length of the word. In "truex" the word is accepted and the x is left
    // over, which the caller refuses as a missing comma or as trailing text.
    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word)
            return failed("неизвестное слово");
        pos_ += word.size();
        return true;
    }

    // Expects blanks to be skipped already. The depth is the number of containers around this
    // value: 0 for the document itself, raised by one on entering an array or object and not by
    // scalars.
    bool parse_value(Value &value, int depth) {
        if (at_end())
            return failed("данные оборваны");
        switch (peek()) {
        case '{':
            return parse_object(value, depth + 1);
        case '[':
            return parse_array(value, depth + 1);
        case '"': {
            std::string text;
            if (!parse_string(text))
                return false;
            value.data = std::move(text);
            return true;
        }
        case 't':
            value.data = true;
            return literal("true");
        case 'f':
            value.data = false;
            return literal("false");
        case 'n':
            value.data = nullptr;
            return literal("null");
        default:
            // Whatever starts no other value lands here too, so a stray letter or the "]" in
            // "[1,]" is reported as a missing value.
            return parse_number(value);
        }
    }

    bool parse_object(Value &value, int depth) {
        // The outermost container has depth 1, so max_depth nested containers pass and one more is
        // refused. This bounds the recursion, and with it the stack that a hostile or broken text
        // can use up.
        if (depth > max_depth)
            return failed("слишком глубокая вложенность");
        ++pos_;
        Object object;
        skip_blanks();
        if (!at_end() && peek() == '}') {
            ++pos_;
            value.data = std::move(object);
            return true;
        }
        // Each round reads one member and ends at "}" or goes on after a comma. After a comma a
        // quoted name is required, so a trailing comma is refused.
        for (;;) {
            skip_blanks();
            if (at_end() || peek() != '"')
                return failed("ожидалось имя в кавычках");
            std::string name;
            if (!parse_string(name))
                return false;
            for (const auto &member : object)
                if (member.name == name)
                    return failed("имя «" + name + "» повторяется");
            skip_blanks();
            if (at_end() || peek() != ':')
                return failed("ожидалось «:»");
            ++pos_;
            skip_blanks();
            Value member;
            if (!parse_value(member, depth))
                return false;
            object.push_back({std::move(name), std::move(member)});
            skip_blanks();
            if (at_end())
                return failed("данные оборваны");
            if (peek() == '}') {
                ++pos_;
                value.data = std::move(object);
                return true;
            }
            if (peek() != ',')
                return failed("ожидалось «,» или «}»");
            ++pos_;
        }
    }

    bool parse_array(Value &value, int depth) {
        if (depth > max_depth)
            return failed("слишком глубокая вложенность");
        ++pos_;
        Array array;
        skip_blanks();
        if (!at_end() && peek() == ']') {
            ++pos_;
            value.data = std::move(array);
            return true;
        }
        for (;;) {
            skip_blanks();
            Value element;
            if (!parse_value(element, depth))
                return false;
            array.push_back(std::move(element));
            skip_blanks();
            if (at_end())
                return failed("данные оборваны");
            if (peek() == ']') {
                ++pos_;
                value.data = std::move(array);
                return true;
            }
            if (peek() != ',')
                return failed("ожидалось «,» или «]»");
            ++pos_;
        }
    }

    // Tells whether at least one digit was read, which is how "1." and "1e" come to be refused.
    bool digits() {
        const std::size_t start = pos_;
        while (!at_end() && peek() >= '0' && peek() <= '9')
            ++pos_;
        return pos_ > start;
    }

    bool parse_number(Value &value) {
        const std::size_t start = pos_;
        if (!at_end() && peek() == '-')
            ++pos_;
        // A leading zero stands alone: "01" is read as 0, and the caller then refuses the 1 that
        // is left.
        if (!at_end() && peek() == '0')
            ++pos_;
        else if (!digits())
            return failed("ожидалось значение");
        if (!at_end() && peek() == '.') {
            ++pos_;
            if (!digits())
                return failed("ожидались цифры");
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-'))
                ++pos_;
            if (!digits())
                return failed("ожидались цифры");
        }
        // Keeps the spelling instead of converting, so "1.50" or a number too large for any
        // built-in type loses nothing.
        value.data = Number{std::string(text_.substr(start, pos_ - start))};
        return true;
    }

    // Four hex digits, the highest first: "00e9" builds up as 0, 0, 0xE, 0xE9. The subtraction
    // cannot wrap, since the position does not pass the end of the text.
    bool hex4(std::uint32_t &code) {
        if (text_.size() - pos_ < 4)
            return failed("данные оборваны");
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return failed("неверная последовательность \\u");
        }
        return true;
    }

    bool escape(std::string &out) {
        if (at_end())
            return failed("данные оборваны");
        const char c = text_[pos_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            return unicode_escape(out);
        default:
            return failed("неверная последовательность после «\\»");
        }
    }

    bool unicode_escape(std::string &out) {
        std::uint32_t code = 0;
        if (!hex4(code))
            return false;
        // A low surrogate with no high one before it stands for no character.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return failed("неверная последовательность \\u");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (text_.substr(pos_, 2) != "\\u")
                return failed("неверная последовательность \\u");
            pos_ += 2;
            if (!hex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return failed("неверная последовательность \\u");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(out, code);
        return true;
    }

    // Starts on the opening quote and appends to what it is given, so callers pass an empty
    // string.
    bool parse_string(std::string &out) {
        ++pos_;
        for (;;) {
            if (at_end())
                return failed("строка не закрыта кавычкой");
            // Unsigned, because where char is signed the bytes from 0x80 up would be negative and
            // be taken for control characters.
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                ++pos_;
                if (!escape(out))
                    return false;
            } else if (c < 0x20) {
                return failed("управляющий символ в строке");
            } else if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
            } else {
                const std::size_t length = utf8_sequence_length(text_, pos_);
                if (length == 0)
                    return failed("неверный текст UTF-8");
                out.append(text_.substr(pos_, length));
                pos_ += length;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    // Filled by fail() before any function returns false; document() hands it out.
    ParseError error_;
};

// Bytes that are no UTF-8 are written as U+FFFD: the file is always
// valid UTF-8.
void write_string(std::string &out, std::string_view raw) {
    // After this, going byte by byte is enough: the bytes of longer UTF-8 sequences are all 0x80
    // or above and match none of the escapes below.
    const std::string text = valid_utf8(raw);
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20) {
            constexpr std::string_view hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

bool is_scalar(const Value &value) {
    return !value.array() && !value.object();
}

// Looks one level down only. An empty container and a scalar count as true.
bool all_scalars(const Value &value) {
    if (const Array *array = value.array()) {
        for (const Value &element : *array)
            if (!is_scalar(element))
                return false;
        return true;
    }
    if (const Object *object = value.object()) {
        for (const auto &member : *object)
            if (!is_scalar(member.value))
                return false;
        return true;
    }
    return true;
}

// Declared ahead because arrays and objects write their elements through it, and it writes them.
void write_value(std::string &out, const Value &value, int indent);

void new_line(std::string &out, int indent, bool flat) {
    if (flat) {
        out += ' ';
        return;
    }
    out += '\n';
    // The indent counts levels of two blanks each.
    out.append(static_cast<std::size_t>(indent) * 2, ' ');
}

// A flat array stays on one line, as [1, 2]; otherwise each element gets its own line one level
// deeper, and the closing bracket returns to the level of the array.
void write_array(std::string &out, const Array &array, int indent, bool flat) {
    if (array.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (flat)
            out += i == 0 ? "" : " ";
        else
            new_line(out, indent + 1, false);
        write_value(out, array[i], indent + 1);
        if (i + 1 < array.size())
            out += ',';
    }
    if (!flat)
        new_line(out, indent, false);
    out += ']';
}

void write_object(std::string &out, const Object &object, int indent, bool flat) {
    if (object.empty()) {
        out += "{}";
        return;
    }
    out += '{';
    for (std::size_t i = 0; i < object.size(); ++i) {
        if (flat)
            out += i == 0 ? "" : " ";
        else
            new_line(out, indent + 1, false);
        write_string(out, object[i].name);
        out += ": ";
        write_value(out, object[i].value, indent + 1);
        if (i + 1 < object.size())
            out += ',';
    }
    if (!flat)
        new_line(out, indent, false);
    out += '}';
}

// Each container decides for itself whether it is flat: in [[1, 2], [3]] the outer one is spread
// over lines while both inner ones stay on theirs.
void write_value(std::string &out, const Value &value, int indent) {
    const bool flat = all_scalars(value);
    struct {
        std::string &out;
        int indent;
        bool flat;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(const Number &n) const { out += n.text; }
        void operator()(const std::string &s) const { write_string(out, s); }
        void operator()(const Array &a) const { write_array(out, a, indent, flat); }
        void operator()(const Object &o) const { write_object(out, o, indent, flat); }
    } visitor{out, indent, flat};
    std::visit(visitor, value.data);
}

} // namespace

// The pointer leads into this value and holds only while the value lives and its members are
// unchanged. Null means no such name or not an object; a member that is JSON null still gives a
// pointer.
const Value *Value::member(std::string_view name) const {
    if (const Object *members = object())
        for (const auto &m : *members)
            if (m.name == name)
                return &m.value;
    return nullptr;
}

std::optional<std::int64_t> Value::integer() const {
    const Number *number = std::get_if<Number>(&data);
    if (!number)
        return std::nullopt;
    std::int64_t result = 0;
    const char *first = number->text.data();
    const char *last = first + number->text.size();
    const auto [end, error] = std::from_chars(first, last, result);
    // The whole spelling must be an integer that fits 64 bits: "12.0" and "1e3" stop early and
    // give nothing, as does a number out of range.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return result;
}

// The result owns copies of its strings, so the text is needed only during the call.
std::variant<Value, ParseError> parse(std::string_view text) {
    return Parser(text).document();
}

std::string write(const Value &value) {
    std::string out;
    write_value(out, value, 0);
    out += '\n';
    return out;
}

Value string_value(std::string_view text) {
    return Value{std::string(text)};
}

// Stored as decimal text like a parsed number, so integer() gives the same value back.
Value integer_value(std::int64_t value) {
    return Value{Number{std::to_string(value)}};
}

Value boolean_value(bool value) {
    return Value{value};
}

} // namespace schedule::json
