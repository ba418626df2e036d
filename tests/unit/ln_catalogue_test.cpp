// The ЛН/ЛНД catalogue: nominal output of the device and section-count
// factor by columns in depth, mounting size and section count.
#include "case_name.h"
#include "ln_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using ln::ln_nominal_output;
using ln::ln_section_factor;

// Output and factor are expected separately, as neither is multiplied into the other. Four columns
// at 750 have no output, yet 10 sections still give the factor 1.
struct DeviceCase {
    std::string_view name;
    std::int16_t columns;
    std::int16_t size;
    std::int16_t sections;
    std::optional<float> nominal; // nothing: the 16-bit product overflows
    // 0 where no band applies: fewer than 4 or more than 50 sections, or columns outside 1 to 5.
    float factor;
};

// Whole-number cells are multiplied in 16 bits: 330 × 99 = 32670 fits, while 330 × 100 = 33000
// passes 32767 and gives nothing; 27 turns between 1213 (32751) and 1214 (32778). Negative counts
// overflow likewise, at -33000. Fractional cells have no such limit: 79.2 × 1000 = 79200 is
// returned. Long decimals such as 633.5999755859375 are the exact value of the single nearest to
// 79.2 × 8 = 633.6.
constexpr auto device_cases = std::to_array<DeviceCase>({
    {"ln_1_300_8", 1, 300, 8, 216.0f, 1.0f},
    {"ln_3_2000_16", 3, 2000, 16, 5280.0f, 1.0f},
    {"fractional_300", 4, 300, 8, 633.5999755859375f, 1.015f},
    {"fractional_500", 4, 500, 8, 980.0f, 1.015f},
    {"zero_sections_whole_cell", 1, 300, 0, 0.0f, 0.0f},
    {"zero_sections_fractional_cell", 4, 300, 0, 0.0f, 0.0f},
    {"zero_sections_fractional_500", 4, 500, 0, 0.0f, 0.0f},
    {"four_columns_at_750", 4, 750, 10, 0.0f, 1.0f},
    {"four_columns_at_2000", 4, 2000, 50, 0.0f, 0.95f},
    {"five_columns_at_4", 5, 300, 4, 0.0f, 1.035f},
    {"five_columns_at_21", 5, 500, 21, 0.0f, 0.98f},
    {"typed_size_600", 1, 600, 10, 0.0f, 1.0f},
    {"size_0", 2, 0, 10, 0.0f, 1.0f},
    {"nine_one_column", 1, 300, 9, 243.0f, 1.0f},
    {"nine_two_columns", 2, 300, 9, 405.0f, 1.01f},
    {"nine_three_columns", 3, 300, 9, 576.0f, 1.01f},
    {"nine_four_columns", 4, 300, 9, 712.7999877929688f, 1.015f},
    {"twenty_one_one_column", 1, 300, 21, 567.0f, 0.99f},
    {"twenty_one_three_columns", 3, 300, 21, 1344.0f, 0.99f},
    {"twenty_one_four_columns", 4, 300, 21, 1663.199951171875f, 0.98f},
    {"below_bands", 2, 300, 3, 135.0f, 0.0f},
    {"above_bands", 2, 300, 51, 2295.0f, 0.0f},
    {"no_columns", 0, 300, 10, 0.0f, 0.0f},
    {"six_columns", 6, 300, 10, 0.0f, 0.0f},
    {"negative_columns", -1, 300, 10, 0.0f, 0.0f},
    {"largest_product_330", 3, 2000, 99, 32670.0f, 0.0f},
    {"overflow_product_330", 3, 2000, 100, std::nullopt, 0.0f},
    {"largest_product_27", 1, 300, 1213, 32751.0f, 0.0f},
    {"overflow_product_27", 1, 300, 1214, std::nullopt, 0.0f},
    {"negative_sections", 1, 300, -8, -216.0f, 0.0f},
    {"negative_largest_product_330", 3, 2000, -99, -32670.0f, 0.0f},
    {"negative_overflow_product_330", 3, 2000, -100, std::nullopt, 0.0f},
    {"negative_fractional", 4, 300, -8, -633.5999755859375f, 0.0f},
    {"fractional_beyond_16_bit", 4, 300, 1000, 79200.0f, 0.0f},
    {"fractional_at_largest_count", 4, 500, 32767, 4013957.5f, 0.0f},
});

class LnDevice : public testing::TestWithParam<DeviceCase> {};

TEST_P(LnDevice, NominalOutputAndFactor) {
    const DeviceCase &c = GetParam();
    // Exact equality with no tolerance, so a product rounded differently fails. An expected
    // overflow matches only an empty result, not 0.
    EXPECT_EQ(ln_nominal_output(c.columns, c.size, c.sections), c.nominal);
    // The mounting size is not an argument, so the factor is the same for sizes the table lacks.
    EXPECT_EQ(ln_section_factor(c.columns, c.sections), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Rows, LnDevice, testing::ValuesIn(device_cases), unit::CaseName{});

// Every cell of the per-section table, read through 10 sections; 0 marks an
// empty cell, and 5 columns have none at any size.
struct SizeRow {
    std::string_view name;
    std::int16_t size;
    // Element 0 belongs to 1 column, so the index is always one less than the column count.
    std::array<float, 5> ten_sections; // 1 to 5 columns
};

// Ten sections turn the fractional cells into whole numbers, 79.2 into 792 and 122.5 into 1225,
// and the largest product, 3300, stays far from the 16-bit limit.
constexpr auto size_rows = std::to_array<SizeRow>({
    {"size_300", 300, {270.0f, 450.0f, 640.0f, 792.0f, 0.0f}},
    {"size_500", 500, {390.0f, 700.0f, 980.0f, 1225.0f, 0.0f}},
    {"size_750", 750, {520.0f, 980.0f, 1370.0f, 0.0f, 0.0f}},
    {"size_900", 900, {590.0f, 1160.0f, 1600.0f, 0.0f, 0.0f}},
    {"size_1000", 1000, {650.0f, 1270.0f, 1800.0f, 0.0f, 0.0f}},
    {"size_1200", 1200, {750.0f, 1500.0f, 2070.0f, 0.0f, 0.0f}},
    {"size_1500", 1500, {910.0f, 1750.0f, 2530.0f, 0.0f, 0.0f}},
    {"size_1750", 1750, {1030.0f, 2140.0f, 2920.0f, 0.0f, 0.0f}},
    {"size_2000", 2000, {1160.0f, 2430.0f, 3300.0f, 0.0f, 0.0f}},
});

class LnPerSection : public testing::TestWithParam<SizeRow> {};

TEST_P(LnPerSection, TenSectionsOfEachCell) {
    const SizeRow &row = GetParam();
    for (std::size_t i = 0; i < row.ten_sections.size(); ++i) {
        // Moves from the array's index to the column count; the cast makes the narrowing to the
        // function's 16-bit parameter explicit.
        const auto columns = static_cast<std::int16_t>(i + 1);
        // The test's name gives only the size, so the trace adds which column failed.
        SCOPED_TRACE(testing::Message() << columns << " columns");
        // An empty optional never equals a float, so an overflow reported for an empty cell fails
        // too, although 0 is expected there.
        EXPECT_EQ(ln_nominal_output(columns, row.size, 10), row.ten_sections[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LnPerSection, testing::ValuesIn(size_rows), unit::CaseName{});

// Every count of every band, for every column count of its row.
struct Band {
    std::string_view name;
    // Both ends are included, here and in the section counts, so a band for one column count
    // repeats the same number.
    std::int16_t first_columns, last_columns;
    std::int16_t first_sections, last_sections;
    float factor;
};

// For each group of columns the bands join without a gap from 4 to 50 sections. One column has a
// single band from 8 to 20, whereas the other groups split it: 9 sections give 1.0 for one column,
// 1.01 for two or three and 1.015 for four or five.
constexpr auto bands = std::to_array<Band>({
    {"one_4_5", 1, 1, 4, 5, 1.02f},           {"one_6_7", 1, 1, 6, 7, 1.01f},
    {"one_8_20", 1, 1, 8, 20, 1.0f},          {"one_21_30", 1, 1, 21, 30, 0.99f},
    {"one_31_40", 1, 1, 31, 40, 0.98f},       {"one_41_50", 1, 1, 41, 50, 0.97f},
    {"two_three_4_5", 2, 3, 4, 5, 1.03f},     {"two_three_6_7", 2, 3, 6, 7, 1.02f},
    {"two_three_8_9", 2, 3, 8, 9, 1.01f},     {"two_three_10_20", 2, 3, 10, 20, 1.0f},
    {"two_three_21_30", 2, 3, 21, 30, 0.99f}, {"two_three_31_40", 2, 3, 31, 40, 0.98f},
    {"two_three_41_50", 2, 3, 41, 50, 0.96f}, {"four_five_4_5", 4, 5, 4, 5, 1.035f},
    {"four_five_6_7", 4, 5, 6, 7, 1.025f},    {"four_five_8_9", 4, 5, 8, 9, 1.015f},
    {"four_five_10_20", 4, 5, 10, 20, 1.0f},  {"four_five_21_30", 4, 5, 21, 30, 0.98f},
    {"four_five_31_40", 4, 5, 31, 40, 0.97f}, {"four_five_41_50", 4, 5, 41, 50, 0.95f},
});

class LnSectionFactor : public testing::TestWithParam<Band> {};

TEST_P(LnSectionFactor, WholeBand) {
    const Band &b = GetParam();
    // Walks each pair inside the band, not just its corners: two_three_10_20 makes 2 × 11 = 22
    // checks. A failed check does not stop the loops, so one run reports every wrong pair.
    for (int columns = b.first_columns; columns <= b.last_columns; ++columns)
        for (int sections = b.first_sections; sections <= b.last_sections; ++sections) {
            SCOPED_TRACE(testing::Message() << columns << " columns, " << sections << " sections");
            EXPECT_EQ(ln_section_factor(static_cast<std::int16_t>(columns),
                                        static_cast<std::int16_t>(sections)),
                      b.factor);
        }
}

INSTANTIATE_TEST_SUITE_P(Rows, LnSectionFactor, testing::ValuesIn(bands), unit::CaseName{});

TEST(LnSectionFactorOutside, ZeroOutsideTheBands) {
    constexpr std::array<std::int16_t, 5> column_counts{1, 2, 3, 4, 5};
    // 3 and 51 are the nearest counts outside the bands, and the two extremes are the limits of
    // the 16-bit type. -4 would give a nonzero factor if its sign were dropped.
    constexpr std::array<std::int16_t, 8> outside{-32768, -4, 0, 1, 3, 51, 100, 32767};
    for (const std::int16_t columns : column_counts)
        for (const std::int16_t sections : outside) {
            // This test has no parameter to name the case, so the trace has to carry both numbers
            // of the 40 pairs.
            SCOPED_TRACE(testing::Message() << columns << " columns, " << sections << " sections");
            EXPECT_EQ(ln_section_factor(columns, sections), 0.0f);
        }
}

} // namespace
