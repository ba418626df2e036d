// The Тильвар catalogue: the exponent increment and the nominal output line
// of models across all three types, both connections and both decimal
// separators, the rows a key must match exactly, and the 16-bit limit of
// the output.
#include "case_name.h"
#include "tilvar_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using tilvar::tilvar_exponent;
using tilvar::tilvar_nominal_output;

constexpr std::int16_t direct = tilvar::connection_direct;
constexpr std::int16_t valve = tilvar::connection_valve;
constexpr std::optional<std::int16_t> overflow = std::nullopt;

struct CatalogueCase {
    std::string_view name;
    std::string_view key;
    std::int16_t connection;
    std::int16_t length;
    float exponent;
    std::optional<std::int16_t> with_point; // nothing: beyond the 16-bit range
    std::optional<std::int16_t> with_comma;
};

void PrintTo(const CatalogueCase &c, std::ostream *out) {
    *out << c.name;
}

// The outputs are L·k − c of the key's row by hand: rounded to the nearest
// watt with a point, cut to the whole watts with a comma.
constexpr std::array<CatalogueCase, 42> catalogue_cases{{
    // Stated cases.
    {"plus_130x250_1_at_500", "Тильвар плюс 130х250 1то", direct, 500, 0.35f, 285, 285},
    {"plus_130x250_1_at_2200", "Тильвар плюс 130х250 1то", direct, 2200, 0.35f, 1900, 1900},
    {"mini_130x130_1_at_500", "Тильвар мини 130х130 1то", direct, 500, 0.36f, 275, 275},
    {"plus_230x900_8_direct_2200", "Тильвар плюс 230х900 8то", direct, 2200, 0.36f, 10119, 10119},
    {"plus_230x900_8_valve_2200", "Тильвар плюс 230х900 8то", valve, 2200, 0.36f, 10068, 10068},
    {"length_0_gives_minus_c", "Тильвар плюс 130х250 1то", direct, 0, 0.35f, -190, -190},
    {"below_zero_at_200", "Тильвар плюс 230х900 8то", direct, 200, 0.36f, -51, -50},
    {"mini_130x80_valve", "Тильвар мини 130х80 1то", valve, 1500, 0.37f, 1175, 1175},
    // "Тильвар мини", one row each.
    {"mini_80x130_valve", "Тильвар мини 80х130 1то", valve, 1000, 0.36f, 462, 462},
    {"mini_130x130_2_valve", "Тильвар мини 130х130 2то", valve, 800, 0.36f, 636, 635},
    {"mini_180x130_3_valve", "Тильвар мини 180х130 3то", valve, 1000, 0.36f, 1267, 1267},
    {"mini_230x130_4_direct", "Тильвар мини 230х130 4то", direct, 1200, 0.36f, 2122, 2122},
    // "Тильвар плюс" over widths, heights and exchangers.
    {"plus_130x250_4_direct", "Тильвар плюс 130х250 4то", direct, 1600, 0.38f, 2249, 2248},
    {"plus_180x250_3_valve", "Тильвар плюс 180х250 3то", valve, 1800, 0.35f, 2831, 2830},
    {"plus_230x250_6_direct", "Тильвар плюс 230х250 6то", direct, 1500, 0.38f, 3607, 3606},
    {"plus_130x400_2_valve", "Тильвар плюс 130х400 2то", valve, 1000, 0.32f, 1037, 1037},
    {"plus_130x400_3_direct", "Тильвар плюс 130х400 3то", direct, 700, 0.35f, 818, 818},
    {"plus_230x400_6_valve", "Тильвар плюс 230х400 6то", valve, 1100, 0.37f, 2647, 2646},
    {"plus_130x500_3_valve", "Тильвар плюс 130х500 3то", valve, 1234, 0.35f, 1849, 1848},
    {"plus_180x500_6_direct", "Тильвар плюс 180х500 6то", direct, 1700, 0.37f, 4160, 4160},
    {"plus_230x500_4_valve", "Тильвар плюс 230х500 4то", valve, 1300, 0.32f, 3057, 3057},
    {"plus_130x600_4_equal_lines", "Тильвар плюс 130х600 4то", valve, 1000, 0.36f, 1864, 1864},
    {"plus_180x600_3_valve", "Тильвар плюс 180х600 3то", valve, 1000, 0.33f, 1841, 1841},
    {"plus_230x600_8_valve", "Тильвар плюс 230х600 8то", valve, 2000, 0.37f, 7172, 7171},
    {"plus_130x700_4_valve", "Тильвар плюс 130х700 4то", valve, 900, 0.36f, 1614, 1613},
    {"plus_180x700_3_valve", "Тильвар плюс 180х700 3то", valve, 600, 0.33f, 969, 969},
    {"plus_230x700_8_valve", "Тильвар плюс 230х700 8то", valve, 1900, 0.37f, 7364, 7363},
    {"plus_130x900_1_direct", "Тильвар плюс 130х900 1то", direct, 2200, 0.3f, 3364, 3364},
    {"plus_180x900_3_direct", "Тильвар плюс 180х900 3то", direct, 1100, 0.33f, 2520, 2519},
    // The base type has exponent rows but no output lines.
    {"base_110x250_1", "Тильвар 110х250 1то", direct, 1000, 0.35f, 0, 0},
    {"base_110x250_4", "Тильвар 110х250 4то", direct, 1000, 0.39f, 0, 0},
    {"base_110x400_1", "Тильвар 110х400 1то", valve, 1000, 0.3f, 0, 0},
    {"base_110x400_3", "Тильвар 110х400 3то", direct, 1000, 0.35f, 0, 0},
    // No connection picked, or one the list does not have.
    {"connection_none", "Тильвар плюс 130х250 1то", -1, 1000, 0.35f, 0, 0},
    {"connection_2", "Тильвар плюс 130х250 1то", 2, 1000, 0.35f, 0, 0},
    // Keys are compared whole and exactly.
    {"key_lower_case", "тильвар плюс 130х250 1то", direct, 1000, 0.0f, 0, 0},
    {"key_two_blanks", "Тильвар плюс  130х250 1то", direct, 1000, 0.0f, 0, 0},
    {"key_latin_x", "Тильвар плюс 130x250 1то", direct, 1000, 0.0f, 0, 0},
    // The 16-bit result: 32767.89 W is cut to 32767 with a comma and rounds
    // out of range with a point; far lengths either way.
    {"largest_line_at_6654", "Тильвар плюс 230х900 8то", direct, 6654, 0.36f, overflow, 32767},
    {"largest_line_at_7000", "Тильвар плюс 230х900 8то", direct, 7000, 0.36f, overflow, overflow},
    {"largest_line_at_minus_32768", "Тильвар плюс 230х900 8то", direct, -32768, 0.36f, overflow,
     overflow},
    {"smallest_line_at_32767", "Тильвар мини 80х130 1то", direct, 32767, 0.36f, 19552, 19552},
}};

class TilvarCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(TilvarCatalogue, ExponentAndNominalOutput) {
    const CatalogueCase &c = GetParam();
    EXPECT_EQ(tilvar_exponent(c.key), c.exponent);
    for (char separator : unit::separators) {
        SCOPED_TRACE(separator);
        EXPECT_EQ(tilvar_nominal_output(c.key, c.connection, c.length, separator),
                  separator == '.' ? c.with_point : c.with_comma);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TilvarCatalogue, ::testing::ValuesIn(catalogue_cases),
                         unit::CaseName{});

} // namespace
