// Text in Windows-1251, the Cyrillic code page that Russian spreadsheets
// save CSV files in, as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace schedule {

// Every byte as its character (0x98, which the code page leaves out, as
// U+FFFD).
std::string cp1251_to_utf8(std::string_view bytes);

} // namespace schedule
