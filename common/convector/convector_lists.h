// List contents as constant tables, and the entries of the direction list
// that both convector windows fill.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace calc {

using Entries = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 2> convector_direction_entries{
    "теплоотдачи прибора", "по заданной теплоотдаче"};

} // namespace calc
