// The Мелот catalogue: nominal outputs on both sides of the 3100 mm
// threshold, the pass through text (truncated on a "," system, rounded half
// to even on a "." one), the fan outputs with the squared term and their
// 16-bit limit, and the grille factors.
#include "case_name.h"
#include "melot_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using melot::melot_fan_output;
using melot::melot_grille_factor;
using melot::melot_nominal_output;

// In the tables below, a bare melot is this model number, which hides the namespace of the same
// name. Before :: the name still means the namespace, because that lookup ignores variables, so
// the next line compiles.
constexpr std::int16_t melot = melot::model_melot;
constexpr std::int16_t melot_v = melot::model_melot_v;

// One catalogue lookup with its result on both systems. Worked for 200х80: c is 0.438 and b is
// 118.27 up to 3100 mm, so 800 mm gives 350.4 − 118.27 = 232.13. From 3101 mm b is 140.51, so the
// output drops from 1239.53 to 1358.238 − 140.51 = 1217.728.
struct NominalCase {
    std::string_view name;
    // Written with the Cyrillic х. The same size with a Latin x matches nothing and gives 0, as
    // does a key that belongs to the other model.
    std::string_view size_key;
    std::int16_t length;
    std::int16_t model;
    std::int16_t comma; // on a "," system
    std::int16_t point; // on a "." system
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it a failure would show the row as raw bytes.
void PrintTo(const NominalCase &c, std::ostream *os) {
    *os << c.name;
}

// Expected: c × L − b by hand, rounded to single, then truncated (",") or
// rounded (".").
constexpr std::array<NominalCase, 19> nominal_cases{{
    {"at_800", "200х80", 800, melot, 232, 232},                // 232.13
    {"at_1000", "200х80", 1000, melot, 319, 320},              // 319.73
    {"at_threshold", "200х80", 3100, melot, 1239, 1240},       // 1239.53, lower b
    {"past_threshold", "200х80", 3101, melot, 1217, 1218},     // 1217.728, upper b
    {"at_3200", "200х80", 3200, melot, 1261, 1261},            // 1261.09
    {"short_length_negative", "200х80", 200, melot, -30, -31}, // -30.67
    {"widest_at_threshold", "380х120", 3100, melot, 2753, 2754},
    {"widest_past_threshold", "380х120", 3101, melot, 2705, 2706},
    {"middle_row", "300х100", 2500, melot, 1817, 1817},
    {"shortest_16_bit_length", "260х80", -32768, melot, -17014, -17015}, // lower b
    {"longest_16_bit_length", "380х120", 32767, melot, 31570, 31571},
    {"melot_v_no_threshold", "240х85", 3800, melot_v, 1745, 1746},
    {"melot_v_360", "360х85", 630, melot_v, 303, 304},
    {"melot_v_260", "260х120", 3200, melot_v, 1787, 1787},
    {"melot_v_380", "380х120", 5000, melot_v, 3944, 3945},
    {"latin_x_is_no_key", "200x80", 800, melot, 0, 0},
    {"melot_key_under_melot_v", "200х80", 800, melot_v, 0, 0},
    {"melot_v_key_under_melot", "240х85", 800, melot, 0, 0},
    {"model_without_table", "200х80", 800, 2, 0, 0},
}};

class NominalOutput : public testing::TestWithParam<NominalCase> {};

// Truncation goes towards zero and not down: −30.67 becomes −30 on a "," system, while rounding
// gives −31 on a "." one.
TEST_P(NominalOutput, OnBothSeparators) {
    const NominalCase &c = GetParam();
    EXPECT_EQ(melot_nominal_output(c.size_key, c.length, c.model, ','), c.comma);
    EXPECT_EQ(melot_nominal_output(c.size_key, c.length, c.model, '.'), c.point);
}

// GoogleTest accepts only letters, digits and underscores in generated test names, and no
// duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Melot, NominalOutput, testing::ValuesIn(nominal_cases), unit::CaseName{});

struct FanCase {
    std::string_view name;
    std::string_view size_key;
    std::int16_t length;
    // An empty value differs from 0: a key that has no fans gives 0, an output too large for 16
    // bits gives nothing.
    std::optional<std::int16_t> comma; // nothing: beyond the 16-bit range
    std::optional<std::int16_t> point;
};

void PrintTo(const FanCase &c, std::ostream *os) {
    *os << c.name;
}

// The longest_fitting and first_overflowing rows sit 1 mm apart on either side of the limit. For
// 240х85 the output is 1.66 × L − 72.53: 19783 mm gives 32767.25, which still fits, and 19784 mm
// gives 32768.91, which fits neither truncated nor rounded. At −32768 mm the same line falls below
// the lower limit.
constexpr std::array<FanCase, 10> fan_cases{{
    {"squared_term", "260х120", 1000, 1035, 1036},            // 1035.819, in double precision
    {"linear_380", "380х120", 630, 543, 544},                 // 543.93
    {"linear_360", "360х85", 630, 1209, 1209},                // 1209.342
    {"negative_length_squared", "260х120", -200, -219, -220}, // -219.501
    {"longest_fitting_260", "260х120", 10784, 32764, 32764},
    {"first_overflowing_260", "260х120", 10785, std::nullopt, std::nullopt},
    {"longest_fitting_240", "240х85", 19783, 32767, 32767},                 // 32767.25
    {"first_overflowing_240", "240х85", 19784, std::nullopt, std::nullopt}, // 32768.91
    {"large_negative_length", "240х85", -32768, std::nullopt, std::nullopt},
    {"key_without_fans", "200х80", 1000, 0, 0},
}};

class FanOutput : public testing::TestWithParam<FanCase> {};

TEST_P(FanOutput, OnBothSeparators) {
    const FanCase &c = GetParam();
    EXPECT_EQ(melot_fan_output(c.size_key, c.length, ','), c.comma);
    EXPECT_EQ(melot_fan_output(c.size_key, c.length, '.'), c.point);
}

INSTANTIATE_TEST_SUITE_P(Melot, FanOutput, testing::ValuesIn(fan_cases), unit::CaseName{});

struct GrilleCase {
    std::string_view name;
    std::string_view grille_key;
    std::int16_t gap;
    std::int16_t model;
    float factor;
};

void PrintTo(const GrilleCase &c, std::ostream *os) {
    *os << c.name;
}

// A combination without a factor of its own gives the neutral 1.0, unlike the nominal output,
// where a miss gives 0. The model picks the column: "Дерево 15" with gap 20 is 0.99 for melot_v,
// while "Дерево 10" with that gap is 1.01 for melot and 1.0 for melot_v.
constexpr std::array<GrilleCase, 12> grille_cases{{
    {"aluminium_12", "Ал", 12, melot, 0.98f},
    {"aluminium_18", "Ал", 18, melot, 1.0f},
    {"aluminium_12_melot_v", "Ал", 12, melot_v, 1.0f},
    {"stainless_10", "Нерж", 10, melot, 0.96f},
    {"stainless_20", "Нерж", 20, melot, 1.02f},
    {"stainless_melot_v", "Нерж", 10, melot_v, 1.0f},
    {"wood_15_gap_10", "Дерево 15", 10, melot, 0.86f},
    {"wood_10_gap_20", "Дерево 10", 20, melot, 1.01f},
    {"wood_10_gap_20_melot_v", "Дерево 10", 20, melot_v, 1.0f},
    {"wood_15_gap_20_melot_v", "Дерево 15", 20, melot_v, 0.99f},
    {"wood_before_slat_width", "Дерево 20", 10, melot, 1.0f},
    {"no_model", "Ал", 12, -1, 1.0f},
}};

class GrilleFactor : public testing::TestWithParam<GrilleCase> {};

TEST_P(GrilleFactor, MatchesAllThreeColumns) {
    const GrilleCase &c = GetParam();
    // The comparison is exact, so the expected factors need their f suffix: 0.98 as a double is
    // not equal to 0.98f.
    EXPECT_EQ(melot_grille_factor(c.grille_key, c.gap, c.model), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Melot, GrilleFactor, testing::ValuesIn(grille_cases), unit::CaseName{});

} // namespace
