/*
 * Checks, repairs and writes UTF-8. The check and the repair both walk the text by the length
 * utf8_sequence_length gives and take its 0 as a bad byte: the check stops there, the repair
 * writes U+FFFD through append_utf8.
 */
#include "utf8.h"

namespace schedule {

std::size_t utf8_sequence_length(std::string_view text, std::size_t pos) {
    // Past the end this reads as 0, which is no continuation byte, so a sequence cut short fails
    // without a length check of its own.
    const auto at = [&](std::size_t i) {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    const auto continues = [&](std::size_t i) { return (at(i) & 0xC0u) == 0x80u; };
    const unsigned b0 = at(0);
    if (pos >= text.size())
        return 0;
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return continues(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned b1 = at(1);
        // The second byte rules out overlong forms after 0xE0 and surrogates after 0xED: ED A0 80
        // would be U+D800.
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F))
            return 0;
        return continues(1) && continues(2) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned b1 = at(1);
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
            return 0;
        return continues(1) && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8_sequence_length(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

// The code is not checked, so the caller must pass a valid code point. U+FFFD takes the three-byte
// branch and becomes EF BF BD.
void append_utf8(std::string &out, std::uint32_t code) {
    const auto byte = [&out](std::uint32_t b) { out += static_cast<char>(b); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6));
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18));
        byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

std::string valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8_sequence_length(text, pos);
        if (length == 0) {
            append_utf8(out, 0xFFFD);
            // Only one byte is skipped, so valid text right after it is kept: E2 41 gives U+FFFD
            // and then A.
            ++pos;
        } else {
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

} // namespace schedule
