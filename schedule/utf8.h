// UTF-8 as the schedule's files hold it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace schedule {

// The length of the UTF-8 sequence at pos: 1 for an ASCII byte, 2 to 4 for
// a valid multi-byte sequence, 0 for anything else (a stray continuation
// byte, an overlong form, a surrogate, a code point past U+10FFFF, a
// sequence cut short).
std::size_t utf8_sequence_length(std::string_view text, std::size_t pos);

bool is_valid_utf8(std::string_view text);

void append_utf8(std::string &out, std::uint32_t code_point);

// The text with each byte that starts no valid sequence written as U+FFFD.
std::string valid_utf8(std::string_view text);

} // namespace schedule
