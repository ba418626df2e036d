// The texts of the form models are UTF-8; the Windows API takes UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace win {

std::wstring utf16(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

} // namespace win
