// The entries of the melot_calc lists, and the table by which a width pick
// sets the heat exchangers, the longest length, the length input and the
// heights.
#pragma once

#include "convector_lists.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace melot {

using calc::Entries;

inline constexpr std::array<std::string_view, 2> model_entries{"Мелот", "Мелот В"};
inline constexpr std::array<std::string_view, 2> connection_entries{"Конц", "Прох"};

inline constexpr std::array<std::string_view, 4> melot_widths{"200", "260", "300", "380"};
inline constexpr std::array<std::string_view, 4> melot_v_widths{"240", "260", "360", "380"};
inline constexpr std::array<std::string_view, 3> melot_heights{"80", "100", "120"};
inline constexpr std::array<std::string_view, 1> heights_85{"85"};
inline constexpr std::array<std::string_view, 1> heights_120{"120"};
inline constexpr std::array<std::string_view, 1> exchangers_1{"1то"};
inline constexpr std::array<std::string_view, 1> exchangers_2{"2то"};

// The slat materials by their index, Mat_pl, and their abbreviations in the
// designation.
inline constexpr std::array<std::string_view, 4> material_entries{
    "Алюминиевый Т-обр. профиль", "Профиль нерж. прямоугольный", "Дуб", "Бук"};
inline constexpr std::array<std::string_view, 4> material_abbreviations{"Ал", "Нерж", "Дуб", "Бук"};
inline constexpr std::int16_t material_aluminium = 0;
inline constexpr std::int16_t material_stainless = 1;

// The slat widths and the gaps between the slats.
inline constexpr std::array<std::string_view, 1> slat_widths_10{"10"};
inline constexpr std::array<std::string_view, 2> wood_slat_widths{"15", "10"};
inline constexpr std::array<std::string_view, 2> aluminium_gaps{"18", "12"};
inline constexpr std::array<std::string_view, 2> gaps_20_10{"20", "10"};

// The grille keys, Tip_resh: aluminium, stainless, and the wood before a
// slat width is chosen; a chosen slat width follows the wood prefix.
inline constexpr std::string_view aluminium_grille = "Ал";
inline constexpr std::string_view stainless_grille = "Нерж";
inline constexpr std::string_view wood_grille_prefix = "Дерево ";
inline constexpr std::string_view provisional_wood_grille = "Дерево 20";

// The heights a width pick offers: those of "Мелот", only 85, or by the
// model ("Мелот" all three, "Мелот В" only 120, no model chosen: unchanged).
enum class Heights { melot, only_85, by_model };

// What a width pick sets: the heat exchangers, the longest length, the
// length input (box with steppers, or the fixed-length list) and the
// heights.
struct WidthRow {
    double width;
    Entries heat_exchangers;
    std::int16_t longest_length;
    bool fixed_lengths;
    Heights heights;
};

inline constexpr std::array<WidthRow, 6> width_rows{{
    {200, exchangers_1, 5000, false, Heights::melot},
    {240, exchangers_1, 3800, true, Heights::only_85},
    {260, exchangers_1, 5000, false, Heights::by_model},
    {300, exchangers_2, 5000, false, Heights::melot},
    {360, exchangers_2, 3800, true, Heights::only_85},
    {380, exchangers_2, 5000, false, Heights::by_model},
}};

} // namespace melot
