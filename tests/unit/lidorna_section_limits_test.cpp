// The highest section count UpDown_sec_Max by model, rows and mounting
// size: every row of the bounds table, its "any rows" entries, its closed
// ranges with typed sizes between the listed ones, and the combinations
// that leave the bound as it was (nothing expected).
#include "lidorna_catalogue.h"
#include "lidorna_section_limits.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using lidorna::lidorna_highest_section_count;

constexpr std::int16_t plain = lidorna::model_lidorna;
constexpr std::int16_t a25 = lidorna::model_a25;
constexpr std::int16_t a40 = lidorna::model_a40;
// Stands for an empty result: the function names no bound for the combination, which differs from
// a bound of 0.
constexpr std::optional<std::int16_t> unchanged = std::nullopt;

// One call and its expected answer. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits and underscores.
struct LimitCase {
    std::string_view name;
    // In the order of the function's parameters. All three share one type, so values swapped
    // within a row would still compile and would test another combination.
    std::int16_t model, rows, size;
    std::optional<std::int16_t> highest;
};

// Ranges are probed at their ends and one step beyond. For plain with 2 rows, 499 gives 29, 500
// gives 19 and 501 gives nothing; with 1 row, 155 gives 32 and 154 nothing. Row counts such as 0,
// 3 and 5 tell an entry for any rows from one for 1 or 2 rows: a25 at 500 gives 56 for 0 and 5
// rows, while at 750 it gives nothing for 3. The array's size has to follow the number of rows:
// too small a size does not compile, and too large a one adds blank cases with empty names.
constexpr std::array<LimitCase, 74> limit_cases{{
    // Лидорна: 155 to 499 is one range; every other entry is one size.
    {"plain_155_1_row", plain, 1, 155, 32},
    {"plain_155_2_rows", plain, 2, 155, 29},
    {"plain_300_1_row", plain, 1, 300, 32},
    {"plain_300_2_rows", plain, 2, 300, 29},
    {"plain_typed_499_2_rows", plain, 2, 499, 29},
    {"plain_typed_154", plain, 1, 154, unchanged},
    {"plain_500_1_row", plain, 1, 500, 32},
    {"plain_500_2_rows", plain, 2, 500, 19},
    {"plain_typed_501", plain, 2, 501, unchanged},
    {"plain_typed_600", plain, 1, 600, unchanged},
    {"plain_750_1_row", plain, 1, 750, 26},
    {"plain_750_2_rows", plain, 2, 750, 14},
    {"plain_1000_1_row", plain, 1, 1000, 16},
    {"plain_1000_2_rows", plain, 2, 1000, 10},
    {"plain_1250_1_row", plain, 1, 1250, 16},
    {"plain_1250_2_rows", plain, 2, 1250, 8},
    {"plain_1500_1_row", plain, 1, 1500, 14},
    {"plain_1500_2_rows", plain, 2, 1500, 7},
    {"plain_1750_1_row", plain, 1, 1750, 12},
    {"plain_1750_2_rows", plain, 2, 1750, 6},
    {"plain_typed_1800", plain, 1, 1800, unchanged},
    {"plain_2000_1_row", plain, 1, 2000, 11},
    {"plain_2000_2_rows", plain, 2, 2000, 5},
    {"plain_typed_2001", plain, 1, 2001, unchanged},
    {"plain_155_3_rows", plain, 3, 155, unchanged},
    {"plain_2000_0_rows", plain, 0, 2000, unchanged},
    // Лидорна A25: 300 to 500 for any rows, 1000 to 1749 and 1751 to 1999
    // are ranges; 1751 to 1999 names no bound for 2 rows.
    {"a25_155", a25, 1, 155, unchanged},
    {"a25_typed_299", a25, 1, 299, unchanged},
    {"a25_300_1_row", a25, 1, 300, 56},
    {"a25_300_2_rows", a25, 2, 300, 56},
    {"a25_typed_400_3_rows", a25, 3, 400, 56},
    {"a25_500_0_rows", a25, 0, 500, 56},
    {"a25_500_5_rows", a25, 5, 500, 56},
    {"a25_typed_501", a25, 1, 501, unchanged},
    {"a25_750_1_row", a25, 1, 750, 56},
    {"a25_750_2_rows", a25, 2, 750, 50},
    {"a25_750_3_rows", a25, 3, 750, unchanged},
    {"a25_1000_1_row", a25, 1, 1000, 30},
    {"a25_1000_2_rows", a25, 2, 1000, 30},
    {"a25_typed_1100_2_rows", a25, 2, 1100, 30},
    {"a25_1250_2_rows", a25, 2, 1250, 30},
    {"a25_1500_1_row", a25, 1, 1500, 30},
    {"a25_typed_1749_2_rows", a25, 2, 1749, 30},
    {"a25_1000_3_rows", a25, 3, 1000, unchanged},
    {"a25_1750_1_row", a25, 1, 1750, 30},
    {"a25_1750_2_rows", a25, 2, 1750, 25},
    {"a25_typed_1751_1_row", a25, 1, 1751, 30},
    {"a25_typed_1800_1_row", a25, 1, 1800, 30},
    {"a25_typed_1800_2_rows", a25, 2, 1800, unchanged},
    {"a25_typed_1999_2_rows", a25, 2, 1999, unchanged},
    {"a25_2000_1_row", a25, 1, 2000, 30},
    {"a25_2000_2_rows", a25, 2, 2000, 23},
    {"a25_typed_2001", a25, 1, 2001, unchanged},
    // Лидорна A40: 300 for any rows; every entry is one size.
    {"a40_155", a40, 1, 155, unchanged},
    {"a40_300_1_row", a40, 1, 300, 45},
    {"a40_300_2_rows", a40, 2, 300, 45},
    {"a40_300_4_rows", a40, 4, 300, 45},
    {"a40_typed_400", a40, 1, 400, unchanged},
    {"a40_500_1_row", a40, 1, 500, 45},
    {"a40_500_2_rows", a40, 2, 500, 42},
    {"a40_500_3_rows", a40, 3, 500, unchanged},
    {"a40_750_1_row", a40, 1, 750, 45},
    {"a40_750_2_rows", a40, 2, 750, 30},
    {"a40_1000_1_row", a40, 1, 1000, 30},
    {"a40_1000_2_rows", a40, 2, 1000, 22},
    {"a40_1250_1_row", a40, 1, 1250, 30},
    {"a40_1250_2_rows", a40, 2, 1250, 19},
    {"a40_1500_1_row", a40, 1, 1500, 30},
    {"a40_1500_2_rows", a40, 2, 1500, 17},
    {"a40_1750_1_row", a40, 1, 1750, 26},
    {"a40_1750_2_rows", a40, 2, 1750, 14},
    {"a40_2000_1_row", a40, 1, 2000, 24},
    {"a40_2000_2_rows", a40, 2, 2000, 12},
    // No model chosen in Combo2.
    {"no_model_chosen", -1, 1, 500, unchanged},
}};

// googletest finds this overload through the namespace of LimitCase, so it has to stay beside the
// struct. It makes a failure show the row's name instead of the raw bytes of the parameter.
void PrintTo(const LimitCase &c, std::ostream *out) {
    *out << c.name;
}

// Holds no state of its own; it only ties the parameter type to the test below, and each row runs
// as a separate test.
class LidornaSectionLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LidornaSectionLimits, HighestSectionCount) {
    const LimitCase &c = GetParam();
    // Compares two optionals, so an empty one equals only another empty one. A row marked
    // unchanged fails on any number, even 0, and a row with a number fails on an empty result.
    EXPECT_EQ(lidorna_highest_section_count(c.model, c.rows, c.size), c.highest);
}

// The table is copied when the tests are registered, and the lambda then names each test after its
// row, so a single combination can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Table, LidornaSectionLimits, ::testing::ValuesIn(limit_cases),
                         [](const ::testing::TestParamInfo<LimitCase> &info) {
                             // The name generator has to return a std::string, and a string_view
                             // converts to one only explicitly.
                             return std::string(info.param.name);
                         });

} // namespace
