// Text put into HTML as it reads: "&", "<", ">" and the double quote
// written as their entities, every other byte (UTF-8) as it is.
#pragma once

#include <string>
#include <string_view>

namespace calc {

void append_html_escaped(std::string &html, std::string_view text);

} // namespace calc
