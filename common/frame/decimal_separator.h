// The decimal separator the programs write numbers with. The programs read
// numbers with "." only and stop at any other character, so a locale sign
// other than "." (the comma of a Russian system, a sign that is no single
// ASCII character, or none where the system cannot tell) behaves like the
// comma: a written result is cut at the separator and the programs show
// whole watts. Writing "," for such a sign keeps that behaviour and keeps
// every text the programs write in plain ASCII digits and signs. A
// separator the person asked for (the page's ?sep=) wins over the locale.
//
// Every view asks its toolkit only for the locale's decimal sign (and the
// page for what was asked) and takes the separator from here; the page's
// copy of these constants is written from this header by the web build.
#pragma once

#include <array>
#include <string_view>

namespace calc {

// The separators a person may ask for in place of the locale's.
inline constexpr std::array<char, 2> asked_separators{'.', ','};
// The one locale sign written as it is; every other sign is written as
// other_sign_separator.
inline constexpr std::string_view point_sign = ".";
inline constexpr char other_sign_separator = ',';

// asked: what the person asked for, empty where nothing was; locale_sign:
// the locale's decimal sign as the toolkit writes it, empty where it
// cannot tell.
constexpr char decimal_separator(std::string_view asked, std::string_view locale_sign) {
    for (const char separator : asked_separators)
        if (asked.size() == 1 && asked.front() == separator)
            return separator;
    return locale_sign == point_sign ? point_sign.front() : other_sign_separator;
}

// The separator of a system whose locale's sign is all there is to go by.
constexpr char decimal_separator(std::string_view locale_sign) {
    return decimal_separator({}, locale_sign);
}

} // namespace calc
