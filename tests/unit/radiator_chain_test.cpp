// The radiator correction chain: the exponent rule, the output of a given
// device, the required rated output and the search of the section count.
// Expected values are the single-precision results of the formulas,
// evaluated independently step by step.
#include "case_name.h"
#include "radiator_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace calc;

// The exponent by mounting size for the depths -1 to 5.
constexpr std::array<std::int16_t, 7> depths{-1, 0, 1, 2, 3, 4, 5};

struct ExponentRow {
    std::string_view name;
    std::int16_t size;
    // Entry i belongs to depths[i], so both arrays have to keep the same order and length.
    std::array<float, 7> by_depth;
};

// The rows stand on both sides of each limit: 500 and 501, 1200 and 1201. Up to 500 only depth 5
// falls back to 1.0; from 501 to 1200 depth 4 does so too. Above 1200 only certain sizes have an
// exponent: 1500 has one, 1250 and 1600 do not. Depths -1 and 0 follow depth 1 up to size 1500,
// but at 1750 and 2000 they give 1.0 where depth 1 gives 1.27.
constexpr auto exponent_rows = std::to_array<ExponentRow>({
    {"size_0", 0, {1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.0f}},
    {"size_300", 300, {1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.0f}},
    {"size_500", 500, {1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.25f, 1.0f}},
    {"size_501", 501, {1.27f, 1.27f, 1.27f, 1.27f, 1.27f, 1.0f, 1.0f}},
    {"size_600_typed", 600, {1.27f, 1.27f, 1.27f, 1.27f, 1.27f, 1.0f, 1.0f}},
    {"size_750", 750, {1.27f, 1.27f, 1.27f, 1.27f, 1.27f, 1.0f, 1.0f}},
    {"size_1200", 1200, {1.27f, 1.27f, 1.27f, 1.27f, 1.27f, 1.0f, 1.0f}},
    {"size_1201", 1201, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {"size_1250", 1250, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {"size_1500", 1500, {1.27f, 1.27f, 1.27f, 1.27f, 1.29f, 1.0f, 1.0f}},
    {"size_1600", 1600, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {"size_1750", 1750, {1.0f, 1.0f, 1.27f, 1.29f, 1.29f, 1.0f, 1.0f}},
    {"size_2000", 2000, {1.0f, 1.0f, 1.27f, 1.29f, 1.29f, 1.0f, 1.0f}},
    {"size_2500", 2500, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
});

class RadiatorExponent : public testing::TestWithParam<ExponentRow> {};

TEST_P(RadiatorExponent, FollowsTheSizeAndDepthTable) {
    const ExponentRow &row = GetParam();
    for (std::size_t i = 0; i < depths.size(); ++i) {
        // One test covers seven depths, and the trace tells which of them failed.
        SCOPED_TRACE(testing::Message() << "depth " << depths[i]);
        // Depth comes before size; both are 16-bit integers, so swapped arguments would still
        // compile.
        EXPECT_EQ(radiator_exponent(depths[i], row.size), row.by_depth[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RadiatorExponent, testing::ValuesIn(exponent_rows),
                         unit::CaseName{});

struct OutputCase {
    std::string_view name;
    float exponent;
    float factor;
    float nominal;
    // Given on its own and not derived from inlet and outlet, which is how zero_head can combine a
    // head of 0 with 90 and 70.
    float delta_t;
    double inlet;
    double outlet;
    RadiatorOutput expected;
};

// Worked for nominal_1020: the temperature factor is (60 / 70)^1.25 × 1.0 = 0.82474, the output
// 1020 × 0.82474 = 841.23 and the flow 841.23 / 1.163 / (90 − 70) = 36.167. The corrected output
// agrees with 841.23 × (36.167 / 360)^0.02 = 803.45. A zero nominal output leaves the temperature
// factor intact and zeroes the rest; a zero head or factor zeroes all four.
constexpr auto output_cases = std::to_array<OutputCase>({
    {"nominal_1020",
     1.25f,
     1.0f,
     1020.0f,
     60.0f,
     90,
     70,
     {0.8247389793395996f, 841.2337646484375f, 36.166542053222656f, 803.4461669921875f}},
    {"ln_1_300_8",
     1.25f,
     1.0f,
     216.0f,
     60.0f,
     90,
     70,
     {0.8247389793395996f, 178.14361572265625f, 7.658796787261963f, 164.9405517578125f}},
    {"found_14_sections",
     1.25f,
     1.0f,
     1428.0f,
     60.0f,
     90,
     70,
     {0.8247389793395996f, 1177.727294921875f, 50.63315963745117f, 1132.419677734375f}},
    {"lidorna_defaults",
     1.25f,
     1.02f,
     127.5f,
     60.0f,
     90,
     70,
     {0.8412337303161621f, 107.2573013305664f, 4.611233711242676f, 98.30535125732422f}},
    {"exponent_1_29_other_temperatures",
     1.29f,
     1.0f,
     5280.0f,
     64.5f,
     95,
     70,
     {0.8998198509216309f, 4751.048828125f, 163.4066619873047f, 4676.5849609375f}},
    {"zero_head", 1.25f, 1.0f, 1020.0f, 0.0f, 90, 70, {0.0f, 0.0f, 0.0f, 0.0f}},
    {"zero_factor", 1.25f, 0.0f, 1020.0f, 60.0f, 90, 70, {0.0f, 0.0f, 0.0f, 0.0f}},
    {"zero_nominal", 1.25f, 1.0f, 0.0f, 60.0f, 90, 70, {0.8247389793395996f, 0.0f, 0.0f, 0.0f}},
});

class DeviceOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(DeviceOutput, RoundsEachStepToSingle) {
    const OutputCase &c = GetParam();
    const RadiatorOutput r =
        device_output(c.exponent, c.factor, c.nominal, c.delta_t, c.inlet, c.outlet);
    // The fields are checked in the order they are calculated, so the first failure points to the
    // step that went wrong. Equality is exact: a step kept in double precision could change the
    // last bit of those after it.
    EXPECT_EQ(r.temperature_factor, c.expected.temperature_factor);
    EXPECT_EQ(r.output, c.expected.output);
    EXPECT_EQ(r.flow, c.expected.flow);
    EXPECT_EQ(r.corrected, c.expected.corrected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeviceOutput, testing::ValuesIn(output_cases), unit::CaseName{});

struct RatedCase {
    std::string_view name;
    double required;
    float exponent;
    float delta_t;
    double inlet;
    double outlet;
    // Nothing when the corrections cannot be inverted. That is not the same as 0, which is the
    // valid answer when no output is required.
    std::optional<float> rated;
};

constexpr auto rated_cases = std::to_array<RatedCase>({
    {"required_1000", 1000, 1.25f, 60.0f, 90, 70, 1328.4066162109375f},
    {"required_1500", 1500, 1.25f, 60.0f, 90, 70, 1976.5166015625f},
    {"exponent_1_29_other_temperatures", 2000, 1.29f, 64.5f, 95, 70, 2412.345947265625f},
    {"zero", 0, 1.25f, 60.0f, 90, 70, 0.0f},
    {"negative", -500, 1.25f, 60.0f, 90, 70, 0.0f},
    // The flow single(Q / 1.163 / (inlet - outlet)) the inversion divides by:
    // 4.3e-47 rounds to 0; 4.3e298 and a temperature difference beyond the
    // double range leave the single range.
    {"flow_rounds_to_zero", 1e-45, 1.25f, 60.0f, 90, 70, std::nullopt},
    {"flow_beyond_single", 1e300, 1.25f, 60.0f, 90, 70, std::nullopt},
    {"temperatures_beyond_double_apart", 1000, 1.25f, 60.0f, 1.7e308, -1.7e308, std::nullopt},
    // (70 / 1.75E38)^1.27 * 1.5 W: far below the smallest single.
    {"rated_rounds_to_zero", 1.5, 1.27f, 1.75e38f, 3.5e38, 70, std::nullopt},
});

class RequiredRatedOutput : public testing::TestWithParam<RatedCase> {};

// Worked for 1000 W: the flow is 1000 / 1.163 / 20 = 42.99, its correction (42.99 / 360)^0.02 =
// 0.95839, and 1000 / 0.82474 / 0.95839 × 1.05 = 1328.4. A required output of 0 also has a flow of
// 0 but must give 0 and not nothing, so it has to be told apart from a small positive one whose
// flow merely rounds to 0.
TEST_P(RequiredRatedOutput, InvertsTheCorrections) {
    const RatedCase &c = GetParam();
    EXPECT_EQ(required_rated_output(c.required, c.exponent, c.delta_t, c.inlet, c.outlet), c.rated);
}

INSTANTIATE_TEST_SUITE_P(Rows, RequiredRatedOutput, testing::ValuesIn(rated_cases),
                         unit::CaseName{});

// A catalogue of 102 W per section whose factor would spoil any search that
// looked at it; it records the counts it was asked for.
struct FakeCatalogue {
    // Filled by the lookup below in the order of the calls, so the test sees repeated, skipped and
    // surplus counts.
    std::vector<int> asked;
    // The returned lookup keeps a pointer to this object, which therefore has to outlive it and
    // stay where it is.
    RadiatorCatalogue lookups() {
        return {[this](std::int16_t k) -> std::optional<float> {
                    asked.push_back(k);
                    // The product is formed as int, so the counts near 32767 do not overflow, and
                    // it is small enough to be exact as a float.
                    return static_cast<float>(102 * k);
                },
                [](std::int16_t) { return 0.0f; }};
    }
};

struct SearchCase {
    std::string_view name;
    std::int16_t lowest;
    std::int16_t highest;
    float rated;
    SectionSearch::Outcome outcome;
    // 0 unless a count was found.
    std::int16_t sections;
};

// Both bounds belong to the range. 1328.4 W needs 14 sections, since 13 × 102 = 1326 falls short
// and 14 × 102 = 1428 reaches it. Exactly 1428 still gives 14, and the next larger single gives
// 15. The highest count reaches 32 × 102 = 3264, so 3265 is not found. The last row ends at 32767,
// where a 16-bit counter cannot step past the end to stop the loop.
constexpr auto search_cases = std::to_array<SearchCase>({
    {"required_1000", 3, 32, 1328.4066162109375f, SectionSearch::found, 14},
    {"equal_counts_as_reached", 3, 32, 1428.0f, SectionSearch::found, 14},
    {"just_above_a_count", 3, 32, 1428.0001f, SectionSearch::found, 15},
    {"zero_gives_lowest", 3, 32, 0.0f, SectionSearch::found, 3},
    {"highest_count", 3, 32, 3264.0f, SectionSearch::found, 32},
    {"beyond_highest", 3, 32, 3265.0f, SectionSearch::not_found, 0},
    {"lowest_above_highest", 32, 3, 0.0f, SectionSearch::not_found, 0},
    {"ends_at_16_bit_limit", 32760, 32767, 1e9f, SectionSearch::not_found, 0},
});

class FindSectionCount : public testing::TestWithParam<SearchCase> {};

TEST_P(FindSectionCount, StopsAtTheFirstCountThatReaches) {
    const SearchCase &c = GetParam();
    FakeCatalogue catalogue;
    const SectionSearch s = find_section_count(catalogue.lookups(), c.lowest, c.highest, c.rated);
    EXPECT_EQ(s.outcome, c.outcome);
    EXPECT_EQ(s.sections, c.sections);
    // Every count from the lowest up to the result (or to the highest) is
    // looked up once, in order, and no further.
    const int last = c.outcome == SectionSearch::found ? c.sections : c.highest;
    std::vector<int> expected;
    // Counts in int so that the loop can pass 32767 and end. With the lowest count above the
    // highest the list stays empty, so no lookup at all is expected.
    for (int k = c.lowest; k <= last; ++k)
        expected.push_back(k);
    EXPECT_EQ(catalogue.asked, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FindSectionCount, testing::ValuesIn(search_cases), unit::CaseName{});

// Has a suite name of its own because GoogleTest does not let TEST share a suite with the TEST_P
// fixture above.
TEST(FindSectionCountOverflow, ReportsACountTheCatalogueCannotForm) {
    // 1000 W per section, nothing from 20 sections up.
    const RadiatorCatalogue catalogue{[](std::int16_t k) -> std::optional<float> {
                                          if (k >= 20)
                                              return std::nullopt;
                                          return static_cast<float>(1000 * k);
                                      },
                                      [](std::int16_t) { return 1.0f; }};
    // 10 × 1000 W reaches the goal exactly, before the search comes to the counts without an
    // output.
    const SectionSearch reached = find_section_count(catalogue, 3, 50, 10000.0f);
    EXPECT_EQ(reached.outcome, SectionSearch::found);
    EXPECT_EQ(reached.sections, 10);
    // 25 sections would be needed, but the lookup gives nothing at 20. The search has to end there
    // as an overflow, although counts up to 50 are allowed, and must not report it as not found.
    const SectionSearch beyond = find_section_count(catalogue, 3, 50, 25000.0f);
    EXPECT_EQ(beyond.outcome, SectionSearch::overflow);
    EXPECT_EQ(beyond.sections, 0);
}

// The largest output: double precision up to the last step.
struct MaxCase {
    std::string_view name;
    float per_section;
    float factor;
    std::int16_t sections;
    float delta_t;
    double inlet;
    double outlet;
    // Nothing when the temperatures allow no output.
    std::optional<float> expected;
};

// Worked for the first row: 27 × 50 × 0.97 × (60 / 70)^1.25 = 1080.0, the flow is 1080.0 / 1.163 /
// 20 = 46.43, and 1080.0 × (46.43 / 360)^0.02 = 1036.65. Equal temperatures would divide by zero,
// an inlet below the outlet makes the flow negative, and a negative head has no real power of
// 1.25; these rows expect nothing instead of an infinity or a NaN.
constexpr auto max_cases = std::to_array<MaxCase>({
    {"ln_1_column_300_at_50", 27.0f, 0.97f, 50, 60.0f, 90, 70, 1036.650146484375f},
    {"lidorna_defaults_at_32", 42.5f, 0.98f, 32, 60.0f, 90, 70, 1055.467529296875f},
    {"inlet_equal_outlet", 27.0f, 0.97f, 50, 60.0f, 70, 70, std::nullopt},
    {"inlet_below_outlet", 27.0f, 0.97f, 50, 60.0f, 70, 90, std::nullopt},
    {"negative_head", 27.0f, 0.97f, 50, -5.0f, 30, 20, std::nullopt},
});

class MaxRadiatorOutput : public testing::TestWithParam<MaxCase> {};

TEST_P(MaxRadiatorOutput, CorrectsTheLargestDevice) {
    const MaxCase &c = GetParam();
    // The factor is 0 for any count but the one of the case, so asking for the factor of a wrong
    // count would spoil the result. The lambdas refer to the case, which GoogleTest keeps alive
    // during the test.
    const RadiatorCatalogue catalogue{
        [&c](std::int16_t k) -> std::optional<float> {
            return c.per_section * static_cast<float>(k);
        },
        [&c](std::int16_t k) { return k == c.sections ? c.factor : 0.0f; }};
    EXPECT_EQ(max_radiator_output(catalogue, 1.25f, c.sections, c.delta_t, c.inlet, c.outlet),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MaxRadiatorOutput, testing::ValuesIn(max_cases), unit::CaseName{});

TEST(MaxRadiatorOutputOverflow, GivesNothingWithoutANominalOutput) {
    const RadiatorCatalogue catalogue{
        [](std::int16_t) -> std::optional<float> { return std::nullopt; },
        [](std::int16_t) { return 1.0f; }};
    // The temperatures and the factor are all usable here, so the missing nominal output alone has
    // to lead to nothing.
    EXPECT_EQ(max_radiator_output(catalogue, 1.25f, 100, 60.0f, 90, 70), std::nullopt);
}

} // namespace
