// The entries of the tilvar_calc lists and the tables by which a pick of a
// type or a width refills the other lists.
#pragma once

#include "convector_lists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tilvar {

using calc::Entries;

// The types by their position in Combo2.
inline constexpr std::int16_t type_base = 0;
inline constexpr std::int16_t type_mini = 1;
inline constexpr std::int16_t type_plus = 2;

inline constexpr std::array<std::string_view, 3> type_entries{"Тильвар", "Тильвар мини",
                                                              "Тильвар плюс"};
inline constexpr std::array<std::string_view, 2> connection_entries{"Прямое", "Термоклапан"};

// What the lists hold at start: the base type's entries.
inline constexpr std::array<std::string_view, 1> base_widths{"110"};
inline constexpr std::array<std::string_view, 2> base_heights{"250", "400"};

inline constexpr std::array<std::string_view, 4> mini_widths{"80", "130", "180", "230"};
inline constexpr std::array<std::string_view, 1> mini_heights{"130"};
inline constexpr std::array<std::string_view, 2> mini_130_heights{"80", "130"};
inline constexpr std::array<std::string_view, 3> plus_widths{"130", "180", "230"};
inline constexpr std::array<std::string_view, 6> plus_heights{"250", "400", "500",
                                                              "600", "700", "900"};

inline constexpr std::array<std::string_view, 1> exchangers_1{"1то"};
inline constexpr std::array<std::string_view, 2> exchangers_1_2{"1то", "2то"};
inline constexpr std::array<std::string_view, 4> exchangers_1_to_4{"1то", "2то", "3то", "4то"};
inline constexpr std::array<std::string_view, 1> exchangers_3{"3то"};
inline constexpr std::array<std::string_view, 2> exchangers_3_6{"3то", "6то"};
inline constexpr std::array<std::string_view, 1> exchangers_4{"4то"};
inline constexpr std::array<std::string_view, 3> exchangers_4_6_8{"4то", "6то", "8то"};

// A type pick refills width, height and exchangers, in this order; the base
// type has no row and keeps whatever the lists hold.
struct TypeLists {
    std::int16_t type;
    Entries widths;
    Entries heights;
    Entries exchangers;
};

inline constexpr std::array<TypeLists, 2> type_lists{{
    {type_mini, mini_widths, mini_heights, exchangers_1},
    {type_plus, plus_widths, plus_heights, exchangers_1_to_4},
}};

// A width pick refills the lists it names, heights before exchangers; an
// empty list is left alone. No type: the row holds for every type (and for
// none chosen, as at start). A width or type without a row changes nothing.
struct WidthLists {
    double width;
    std::optional<std::int16_t> type;
    Entries heights;
    Entries exchangers;
};

inline constexpr std::array<WidthLists, 8> width_lists{{
    {80, std::nullopt, {}, exchangers_1},
    {110, std::nullopt, {}, exchangers_1_to_4},
    {130, type_mini, mini_130_heights, exchangers_1},
    {130, type_plus, {}, exchangers_1_to_4},
    {180, type_mini, {}, exchangers_3},
    {180, type_plus, {}, exchangers_3_6},
    {230, type_mini, {}, exchangers_4},
    {230, type_plus, {}, exchangers_4_6_8},
}};

// "Тильвар мини" of height 130 (the second height after the width 130) also
// has two exchangers.
inline constexpr int mini_height_with_two_exchangers = 1;

} // namespace tilvar
