/*
 * Decides whether a shown message box fits a rule: code, title and text must all agree with the
 * same one. The text may be a pattern whose first number mark takes a 16-bit number; a second mark
 * would be compared as plain text.
 */
#include "allowed_messages.h"

#include <charconv>
#include <cstdint>

namespace monkey {
namespace {

constexpr std::string_view number_mark = "{int}";

// The whole text is a 16-bit number as int16_text writes it.
bool is_int16_text(std::string_view text) {
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing characters, and writing the value back refuses other spellings
    // such as "007" or "-0".
    return error == std::errc() && end == text.data() + text.size() &&
           std::to_string(value) == text;
}

bool text_matches(std::string_view pattern, std::string_view text) {
    const auto mark = pattern.find(number_mark);
    if (mark == std::string_view::npos)
        return pattern == text;
    const std::string_view prefix = pattern.substr(0, mark);
    const std::string_view suffix = pattern.substr(mark + number_mark.size());
    // The length test keeps prefix and suffix from sharing characters; for "a{int}a" the text "a"
    // would otherwise pass both ends and wrap the length below.
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) ||
        !text.ends_with(suffix))
        return false;
    return is_int16_text(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
}

} // namespace

bool allowed(std::span<const MessageRule> rules, const ShownMessage &message,
             std::string_view application_title) {
    return std::any_of(rules.begin(), rules.end(), [&](const MessageRule &rule) {
        const std::string_view title = rule.title.empty() ? application_title : rule.title;
        return rule.code == message.code && title == message.title &&
               text_matches(rule.text, message.text);
    });
}

} // namespace monkey
