/*
 * Escapes in a single pass over the bytes, so the ampersand of an entity just written is not
 * escaped again within the same call.
 */
#include "html_text.h"

namespace calc {

void append_html_escaped(std::string &html, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
}

} // namespace calc
