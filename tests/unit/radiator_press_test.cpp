// The radiator press as a value, over the ЛН/ЛНД and Лидорна catalogues:
// what it used, what it found, and why it refuses. Expected values are the
// single-precision results of the formulas, evaluated independently step by
// step (the worked values of the ЛН/ЛНД and Лидорна calculations among them).
#include "case_name.h"
#include "lidorna_catalogue.h"
#include "ln_family.h"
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

// The ЛН/ЛНД family's own binding of its catalogue.
constexpr const RadiatorCatalogueFunctions *ln_catalogue = &ln::catalogue;

constexpr RadiatorCatalogueFunctions lidorna_functions{lidorna::lidorna_nominal_output,
                                                       lidorna::lidorna_section_factor};
constexpr const RadiatorCatalogueFunctions *lidorna_catalogue = &lidorna_functions;

struct Device {
    std::int16_t family, depth, size, sections;
};

// What a press takes besides the device.
struct Conditions {
    Direction direction;
    double required;
    double inlet, outlet;
    float delta_t;
    std::int16_t lowest, highest;
};

constexpr Direction output = Direction::output;
constexpr Direction search = Direction::size;

// 90/70/20 °C, a head of 60; the section bounds of ЛН at 300 mm and of
// Лидорна at start.
constexpr Conditions ln_output{output, 0, 90, 70, 60.0f, 8, 50};
constexpr Conditions lidorna_output{output, 0, 90, 70, 60.0f, 3, 32};

constexpr Conditions search_for(double required, std::int16_t lowest, std::int16_t highest) {
    return {search, required, 90, 70, 60.0f, lowest, highest};
}

RadiatorPressResult press(const RadiatorCatalogueFunctions &catalogue, const Device &d,
                          const Conditions &c) {
    return press_radiator({c.direction, d.family, d.depth, d.size, d.sections, c.required, c.inlet,
                           c.outlet, c.delta_t, c.lowest, c.highest},
                          catalogue);
}

struct Expected {
    float exponent;
    std::optional<float> rated_output;
    bool not_found;
    std::int16_t sections;
    float section_factor;
    float nominal_output;
    RadiatorOutput output; // T, Q, G, R
};

// The corrected outputs of the rows below, at a head of 60 and 20 °C
// between inlet and outlet.
constexpr RadiatorOutput ln_1_300_8{0.8247389793395996f, 178.14361572265625f, 7.658796787261963f,
                                    164.9405517578125f};
constexpr RadiatorOutput ln_1_300_50{0.7999967932701111f, 1079.9957275390625f, 46.43145751953125f,
                                     1036.650146484375f};
constexpr RadiatorOutput lidorna_1_155_3{0.8412337303161621f, 107.2573013305664f,
                                         4.611233711242676f, 98.30535125732422f};
constexpr RadiatorOutput lidorna_1_500_14{0.8247389793395996f, 1177.727294921875f,
                                          50.63315963745117f, 1132.419677734375f};
constexpr RadiatorOutput lidorna_a40_2_2000_12{0.819669246673584f, 3359.004638671875f,
                                               144.4112091064453f, 3298.19677734375f};
constexpr RadiatorOutput none{0.0f, 0.0f, 0.0f, 0.0f};

struct PressCase {
    std::string_view name;
    const RadiatorCatalogueFunctions *catalogue;
    Device device;
    Conditions conditions;
    Expected expected;
};

constexpr auto result_cases = std::to_array<PressCase>({
    {"ln_1_300_8",
     ln_catalogue,
     {0, 1, 300, 8},
     ln_output,
     {1.25f, std::nullopt, false, 8, 1.0f, 216.0f, ln_1_300_8}},
    // 50 sections of 27 W: 1350 W reach the rated 1328.4 W.
    {"ln_required_1000_finds_50",
     ln_catalogue,
     {0, 1, 300, 0},
     search_for(1000, 8, 50),
     {1.25f, 1328.4066162109375f, false, 50, 0.97f, 1350.0f, ln_1_300_50}},
    // The rated 1976.5 W is beyond the 1350 W of 50 sections: the device of
    // 0 sections, whose factor and nominal output are 0.
    {"ln_required_1500_not_found",
     ln_catalogue,
     {0, 1, 300, 0},
     search_for(1500, 8, 50),
     {1.25f, 1976.5166015625f, true, 0, 0.0f, 0.0f, none}},
    // The hint left in the box reads as no number: the search stops at the
    // lowest count.
    {"ln_no_required_output_gives_lowest",
     ln_catalogue,
     {0, 1, 300, 0},
     search_for(0, 8, 50),
     {1.25f, 0.0f, false, 8, 1.0f, 216.0f, ln_1_300_8}},
    // 40/20/30 °C: a head of exactly 0 is valid for the output.
    {"ln_zero_head_gives_zero",
     ln_catalogue,
     {0, 1, 300, 8},
     {output, 0, 40, 20, 0.0f, 8, 50},
     {1.25f, std::nullopt, false, 8, 1.0f, 216.0f, none}},
    {"lidorna_1_155_3",
     lidorna_catalogue,
     {0, 1, 155, 3},
     lidorna_output,
     {1.25f, std::nullopt, false, 3, 1.02f, 127.5f, lidorna_1_155_3}},
    // 102 W per section: 14 sections (1428 W) reach the rated 1328.4 W.
    {"lidorna_required_1000_finds_14",
     lidorna_catalogue,
     {0, 1, 500, 0},
     search_for(1000, 3, 32),
     {1.25f, 1328.4066162109375f, false, 14, 1.0f, 1428.0f, lidorna_1_500_14}},
    // The family enters the lookup: 12 x 341.5 W of Лидорна A40, 2 rows.
    {"lidorna_a40_2_2000_12",
     lidorna_catalogue,
     {2, 2, 2000, 12},
     lidorna_output,
     {1.29f, std::nullopt, false, 12, 1.0f, 4098.0f, lidorna_a40_2_2000_12}},
});

void PrintTo(const PressCase &c, std::ostream *os) {
    *os << c.name;
}

class PressRadiator : public testing::TestWithParam<PressCase> {};

TEST_P(PressRadiator, TellsWhatItUsedAndFound) {
    const PressCase &c = GetParam();
    const RadiatorPressResult r = press(*c.catalogue, c.device, c.conditions);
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
    Device device;
    Conditions conditions;
    RadiatorRefusal refusal;
};

constexpr float infinite_head = std::numeric_limits<float>::infinity();
constexpr Device ln_1_300{0, 1, 300, 8};

// Over the ЛН/ЛНД catalogue.
constexpr auto refusal_cases = std::to_array<RefusalCase>({
    {"inlet_equal_outlet",
     ln_1_300,
     {output, 0, 70, 70, 50.0f, 8, 50},
     RadiatorRefusal::inlet_not_above_outlet},
    {"inlet_below_outlet_in_search",
     ln_1_300,
     {search, 1000, 70, 90, 60.0f, 8, 50},
     RadiatorRefusal::inlet_not_above_outlet},
    {"head_beyond_single",
     ln_1_300,
     {output, 0, 1e39, 70, infinite_head, 8, 50},
     RadiatorRefusal::head_out_of_range},
    {"negative_head", ln_1_300, {output, 0, 30, 20, -5.0f, 8, 50}, RadiatorRefusal::negative_head},
    {"zero_head_in_search",
     ln_1_300,
     {search, 1000, 40, 20, 0.0f, 8, 50},
     RadiatorRefusal::zero_head_for_selection},
    {"required_output_beyond_single", ln_1_300, search_for(1e300, 8, 50),
     RadiatorRefusal::required_output_out_of_range},
    // 100 sections of 330 W (3 columns, 2000 mm) leave the 16-bit range.
    {"typed_sections_overflow", {0, 3, 2000, 100}, ln_output, RadiatorRefusal::nominal_overflow},
    // The rated 37461.7 W is beyond 99 x 330 W: the search reaches 100.
    {"search_reaches_overflow",
     {0, 3, 2000, 0},
     search_for(30000, 90, 120),
     RadiatorRefusal::nominal_overflow},
});

void PrintTo(const RefusalCase &c, std::ostream *os) {
    *os << c.name;
}

class PressRadiatorRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(PressRadiatorRefusal, GivesTheReasonInsteadOfAResult) {
    const RefusalCase &c = GetParam();
    const RadiatorPressResult r = press(*ln_catalogue, c.device, c.conditions);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_FALSE(r.not_found);
    EXPECT_EQ(r.output.corrected, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Rows, PressRadiatorRefusal, testing::ValuesIn(refusal_cases),
                         unit::CaseName{});

} // namespace
