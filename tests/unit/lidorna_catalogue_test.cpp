// The Лидорна catalogue: nominal outputs (whole-number cells in 16-bit
// integers, fractional cells in double precision rounded to single), the
// empty cells, and the section-count factor bands of both row counts.
#include "lidorna_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using lidorna::lidorna_nominal_output;
using lidorna::lidorna_section_factor;

constexpr std::int16_t plain = lidorna::model_lidorna;
constexpr std::int16_t a25 = lidorna::model_a25;
constexpr std::int16_t a40 = lidorna::model_a40;

struct CatalogueCase {
    std::string_view name;
    std::int16_t family, rows, size, sections;
    std::optional<float> nominal; // nothing: the 16-bit product overflows
    float factor;
};

// Expected outputs are sections times the cell of the per-section table;
// a fractional product is the single-precision value nearest to the exact
// decimal. Band cases use Лидорна at 1000 mm (177 W, 264 W per section).
constexpr std::array<CatalogueCase, 50> catalogue_cases{{
    // Stated cases.
    {"plain_1_row_155_3", plain, 1, 155, 3, 127.5f, 1.02f},
    {"plain_2_rows_2000_5", plain, 2, 2000, 5, 3300.0f, 1.03f},
    {"a40_2_rows_2000_12", a40, 2, 2000, 12, 4098.0f, 1.0f},
    {"a40_1_row_750_45", a40, 1, 750, 45, 3402.0f, 0.97f},
    {"a25_1_row_500_7", a25, 1, 500, 7, 295.4f, 1.01f},
    // Fractional cells: the product is rounded once, from double precision
    // (a single-precision product would give 126.60001 and 226.79999).
    {"a25_1_row_500_3", a25, 1, 500, 3, 126.6f, 1.02f},
    {"a40_1_row_750_3", a40, 1, 750, 3, 226.8f, 1.02f},
    {"plain_2_rows_300_4", plain, 2, 300, 4, 450.0f, 1.03f},
    {"a25_1_row_1500_10", a25, 1, 1500, 10, 1096.0f, 1.0f},
    {"a25_2_rows_2000_10", a25, 2, 2000, 10, 2302.0f, 1.0f},
    {"a40_2_rows_1000_10", a40, 2, 1000, 10, 1763.0f, 1.0f},
    // Whole-number cells across the table.
    {"a25_1_row_300_10", a25, 1, 300, 10, 280.0f, 1.0f},
    {"a40_2_rows_500_10", a40, 2, 500, 10, 990.0f, 1.0f},
    {"plain_2_rows_750_10", plain, 2, 750, 10, 2200.0f, 1.0f},
    {"a25_2_rows_1250_10", a25, 2, 1250, 10, 1450.0f, 1.0f},
    {"a40_1_row_1250_10", a40, 1, 1250, 10, 1200.0f, 1.0f},
    {"a40_2_rows_1750_10", a40, 2, 1750, 10, 3000.0f, 1.0f},
    // Empty cells and missing columns or rows give 0.
    {"a25_155", a25, 1, 155, 10, 0.0f, 1.0f},
    {"a40_2_rows_155", a40, 2, 155, 10, 0.0f, 1.0f},
    {"rows_3", plain, 3, 500, 10, 0.0f, 1.0f},
    {"rows_0", plain, 0, 500, 4, 0.0f, 1.0f},
    {"no_model_chosen", -1, 1, 500, 10, 0.0f, 1.0f},
    {"model_3", 3, 1, 500, 10, 0.0f, 1.0f},
    {"size_between_rows", plain, 1, 600, 10, 0.0f, 1.0f},
    // The 16-bit product of the largest whole-number cell, 660 W.
    {"plain_2_rows_2000_49", plain, 2, 2000, 49, 32340.0f, 0.96f},
    {"plain_2_rows_2000_50_overflows", plain, 2, 2000, 50, std::nullopt, 0.96f},
    {"plain_2_rows_2000_minus_50_overflows", plain, 2, 2000, -50, std::nullopt, 1.0f},
    // Factor bands, one row: 8 to 20 is one band.
    {"one_row_2_sections", plain, 1, 1000, 2, 354.0f, 1.0f},
    {"one_row_3_sections", plain, 1, 1000, 3, 531.0f, 1.02f},
    {"one_row_5_sections", plain, 1, 1000, 5, 885.0f, 1.02f},
    {"one_row_6_sections", plain, 1, 1000, 6, 1062.0f, 1.01f},
    {"one_row_7_sections", plain, 1, 1000, 7, 1239.0f, 1.01f},
    {"one_row_8_sections", plain, 1, 1000, 8, 1416.0f, 1.0f},
    {"one_row_20_sections", plain, 1, 1000, 20, 3540.0f, 1.0f},
    {"one_row_21_sections", plain, 1, 1000, 21, 3717.0f, 0.99f},
    {"one_row_31_sections", plain, 1, 1000, 31, 5487.0f, 0.98f},
    {"one_row_41_sections", plain, 1, 1000, 41, 7257.0f, 0.97f},
    {"one_row_56_sections", plain, 1, 1000, 56, 9912.0f, 0.97f},
    {"one_row_57_sections", plain, 1, 1000, 57, 10089.0f, 1.0f},
    // Factor bands, two rows: 8 and 9 have a band of their own.
    {"two_rows_2_sections", plain, 2, 1000, 2, 528.0f, 1.0f},
    {"two_rows_5_sections", plain, 2, 1000, 5, 1320.0f, 1.03f},
    {"two_rows_6_sections", plain, 2, 1000, 6, 1584.0f, 1.02f},
    {"two_rows_8_sections", plain, 2, 1000, 8, 2112.0f, 1.01f},
    {"two_rows_9_sections", plain, 2, 1000, 9, 2376.0f, 1.01f},
    {"two_rows_10_sections", plain, 2, 1000, 10, 2640.0f, 1.0f},
    {"two_rows_30_sections", plain, 2, 1000, 30, 7920.0f, 0.99f},
    {"two_rows_40_sections", plain, 2, 1000, 40, 10560.0f, 0.98f},
    {"two_rows_41_sections", plain, 2, 1000, 41, 10824.0f, 0.96f},
    {"two_rows_56_sections", plain, 2, 1000, 56, 14784.0f, 0.96f},
    {"two_rows_57_sections", plain, 2, 1000, 57, 15048.0f, 1.0f},
}};

void PrintTo(const CatalogueCase &c, std::ostream *out) {
    *out << c.name;
}

class LidornaCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

// Exact single-precision equality: the catalogue rounds once, as stated.
TEST_P(LidornaCatalogue, NominalOutputAndSectionFactor) {
    const CatalogueCase &c = GetParam();
    const std::optional<float> nominal =
        lidorna_nominal_output(c.family, c.rows, c.size, c.sections);
    ASSERT_EQ(nominal.has_value(), c.nominal.has_value());
    if (nominal) {
        EXPECT_EQ(*nominal, *c.nominal)
            << std::setprecision(9) << *nominal << " W, expected " << *c.nominal << " W";
    }
    EXPECT_EQ(lidorna_section_factor(c.rows, c.sections), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Cells, LidornaCatalogue, ::testing::ValuesIn(catalogue_cases),
                         [](const ::testing::TestParamInfo<CatalogueCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
