// The radiator press as a value, over the ЛН/ЛНД and Лидорна catalogues:
// what it used, what it found, and why it refuses. Expected values are the
// single-precision results of the formulas, evaluated independently step by
// step (the worked values of the ЛН/ЛНД and Лидорна calculations among them).
#include "case_name.h"
#include "lidorna_catalogue.h"
#include "ln_catalogue.h"
#include "radiator_press.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using namespace calc;

constexpr RadiatorCatalogueFunctions ln_catalogue{
    [](std::int16_t, std::int16_t columns, std::int16_t size, std::int16_t sections) {
        return ln::ln_nominal_output(columns, size, sections);
    },
    ln::ln_section_factor};

constexpr RadiatorCatalogueFunctions lidorna_catalogue{lidorna::lidorna_nominal_output,
                                                       lidorna::lidorna_section_factor};

constexpr Direction output = Direction::output;
constexpr Direction search = Direction::size;

struct Device {
    std::int16_t family, depth, size, sections;
};

struct Expected {
    float exponent;
    std::optional<float> rated_output;
    bool not_found;
    std::int16_t sections;
    float section_factor;
    float nominal_output;
    RadiatorOutput output;
};

struct PressCase {
    std::string_view name;
    const RadiatorCatalogueFunctions *catalogue;
    Direction direction;
    Device device;
    double required;
    double inlet, outlet;
    float delta_t;
    std::int16_t lowest, highest;
    Expected expected;
};

constexpr auto result_cases = std::to_array<PressCase>({
    {"ln_1_300_8",
     &ln_catalogue,
     output,
     {0, 1, 300, 8},
     0,
     90,
     70,
     60.0f,
     8,
     50,
     {1.25f,
      std::nullopt,
      false,
      8,
      1.0f,
      216.0f,
      {0.8247389793395996f, 178.14361572265625f, 7.658796787261963f, 164.9405517578125f}}},
    // 50 sections of 27 W: 1350 W reach the rated 1328.4 W.
    {"ln_required_1000_finds_50",
     &ln_catalogue,
     search,
     {0, 1, 300, 0},
     1000,
     90,
     70,
     60.0f,
     8,
     50,
     {1.25f,
      1328.4066162109375f,
      false,
      50,
      0.97f,
      1350.0f,
      {0.7999967932701111f, 1079.9957275390625f, 46.43145751953125f, 1036.650146484375f}}},
    // The rated 1976.5 W is beyond the 1350 W of 50 sections: the device of
    // 0 sections, whose factor and nominal output are 0.
    {"ln_required_1500_not_found",
     &ln_catalogue,
     search,
     {0, 1, 300, 0},
     1500,
     90,
     70,
     60.0f,
     8,
     50,
     {1.25f, 1976.5166015625f, true, 0, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f, 0.0f}}},
    // The hint left in the box reads as no number: the search stops at the
    // lowest count.
    {"ln_no_required_output_gives_lowest",
     &ln_catalogue,
     search,
     {0, 1, 300, 0},
     0,
     90,
     70,
     60.0f,
     8,
     50,
     {1.25f,
      0.0f,
      false,
      8,
      1.0f,
      216.0f,
      {0.8247389793395996f, 178.14361572265625f, 7.658796787261963f, 164.9405517578125f}}},
    {"ln_zero_head_gives_zero",
     &ln_catalogue,
     output,
     {0, 1, 300, 8},
     0,
     40,
     20,
     0.0f,
     8,
     50,
     {1.25f, std::nullopt, false, 8, 1.0f, 216.0f, {0.0f, 0.0f, 0.0f, 0.0f}}},
    {"lidorna_1_155_3",
     &lidorna_catalogue,
     output,
     {0, 1, 155, 3},
     0,
     90,
     70,
     60.0f,
     3,
     32,
     {1.25f,
      std::nullopt,
      false,
      3,
      1.02f,
      127.5f,
      {0.8412337303161621f, 107.2573013305664f, 4.611233711242676f, 98.30535125732422f}}},
    // 102 W per section: 14 sections (1428 W) reach the rated 1328.4 W.
    {"lidorna_required_1000_finds_14",
     &lidorna_catalogue,
     search,
     {0, 1, 500, 0},
     1000,
     90,
     70,
     60.0f,
     3,
     32,
     {1.25f,
      1328.4066162109375f,
      false,
      14,
      1.0f,
      1428.0f,
      {0.8247389793395996f, 1177.727294921875f, 50.63315963745117f, 1132.419677734375f}}},
    // The family enters the lookup: 12 x 341.5 W of Лидорна A40, 2 rows.
    {"lidorna_a40_2_2000_12",
     &lidorna_catalogue,
     output,
     {2, 2, 2000, 12},
     0,
     90,
     70,
     60.0f,
     3,
     12,
     {1.29f,
      std::nullopt,
      false,
      12,
      1.0f,
      4098.0f,
      {0.819669246673584f, 3359.004638671875f, 144.4112091064453f, 3298.19677734375f}}},
});

void PrintTo(const PressCase &c, std::ostream *os) {
    *os << c.name;
}

class PressRadiator : public testing::TestWithParam<PressCase> {};

RadiatorPressInput input_of(Direction direction, const Device &d, double required, double inlet,
                            double outlet, float delta_t, std::int16_t lowest,
                            std::int16_t highest) {
    return {direction, d.family, d.depth, d.size, d.sections, required,
            inlet,     outlet,   delta_t, lowest, highest};
}

TEST_P(PressRadiator, TellsWhatItUsedAndFound) {
    const PressCase &c = GetParam();
    const RadiatorPressResult r =
        press_radiator(input_of(c.direction, c.device, c.required, c.inlet, c.outlet, c.delta_t,
                                c.lowest, c.highest),
                       *c.catalogue);
    const Expected &e = c.expected;
    EXPECT_EQ(r.refusal, std::nullopt);
    EXPECT_EQ(r.exponent, e.exponent);
    EXPECT_EQ(r.rated_output, e.rated_output);
    EXPECT_EQ(r.not_found, e.not_found);
    EXPECT_EQ(r.sections, e.sections);
    EXPECT_EQ(r.section_factor, e.section_factor);
    EXPECT_EQ(r.nominal_output, e.nominal_output);
    EXPECT_EQ(r.output.temperature_factor, e.output.temperature_factor);
    EXPECT_EQ(r.output.output, e.output.output);
    EXPECT_EQ(r.output.flow, e.output.flow);
    EXPECT_EQ(r.output.corrected, e.output.corrected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressRadiator, testing::ValuesIn(result_cases), unit::CaseName{});

struct RefusalCase {
    std::string_view name;
    Direction direction;
    Device device;
    double required;
    double inlet, outlet;
    float delta_t;
    std::int16_t lowest, highest;
    RadiatorRefusal refusal;
};

constexpr float infinite_head = std::numeric_limits<float>::infinity();

// Over the ЛН/ЛНД catalogue, 1 column at 300 mm unless the row says.
constexpr auto refusal_cases = std::to_array<RefusalCase>({
    {"inlet_equal_outlet",
     output,
     {0, 1, 300, 8},
     0,
     70,
     70,
     50.0f,
     8,
     50,
     RadiatorRefusal::inlet_not_above_outlet},
    {"inlet_below_outlet_in_search",
     search,
     {0, 1, 300, 0},
     1000,
     70,
     90,
     60.0f,
     8,
     50,
     RadiatorRefusal::inlet_not_above_outlet},
    {"head_beyond_single",
     output,
     {0, 1, 300, 8},
     0,
     1e39,
     70,
     infinite_head,
     8,
     50,
     RadiatorRefusal::head_out_of_range},
    {"negative_head",
     output,
     {0, 1, 300, 8},
     0,
     30,
     20,
     -5.0f,
     8,
     50,
     RadiatorRefusal::negative_head},
    {"zero_head_in_search",
     search,
     {0, 1, 300, 0},
     1000,
     40,
     20,
     0.0f,
     8,
     50,
     RadiatorRefusal::zero_head_for_selection},
    {"required_output_beyond_single",
     search,
     {0, 1, 300, 0},
     1e300,
     90,
     70,
     60.0f,
     8,
     50,
     RadiatorRefusal::required_output_out_of_range},
    // 100 sections of 330 W (3 columns, 2000 mm) leave the 16-bit range.
    {"typed_sections_overflow",
     output,
     {0, 3, 2000, 100},
     0,
     90,
     70,
     60.0f,
     8,
     50,
     RadiatorRefusal::nominal_overflow},
    // The rated 37461.7 W is beyond 99 x 330 W: the search reaches 100.
    {"search_reaches_overflow",
     search,
     {0, 3, 2000, 0},
     30000,
     90,
     70,
     60.0f,
     90,
     120,
     RadiatorRefusal::nominal_overflow},
});

void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class PressRadiatorRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PressRadiatorRefusal, GivesTheReasonInsteadOfAResult) {
    const RefusalCase &c = GetParam();
    const RadiatorPressResult r =
        press_radiator(input_of(c.direction, c.device, c.required, c.inlet, c.outlet, c.delta_t,
                                c.lowest, c.highest),
                       ln_catalogue);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_FALSE(r.not_found);
    EXPECT_EQ(r.output.corrected, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressRadiatorRefusal, testing::ValuesIn(refusal_cases),
                         unit::CaseName{});

} // namespace
