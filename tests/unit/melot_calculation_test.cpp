// The press of melot_calc as a value: the output of the box's or the
// list's length, the search over the 100 mm grid and the fixed lengths (an
// equal output passed over, the not-found flag with the last length), no
// search without a required output or a model, and every refusal in the
// order the press takes its input: the head, its factor, the gap, the
// length, the catalogue output.
#include "case_name.h"
#include "convector_print.h"
#include "melot_calculation.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using calc::ConvectorRefusal;
using calc::DeviceOutput;
using calc::Direction;

constexpr float infinity = std::numeric_limits<float>::infinity();

// The start-up device ("Мелот" 200х80, length 800, aluminium slats with the
// gap 18, 90 / 70 / 20 °C) unless a row says otherwise, and what the press
// should find.
struct PressCase {
    std::string_view name;
    Direction direction = Direction::output;
    std::int16_t model = melot::model_melot;
    bool fans_ticked = false;
    std::string_view size_key = "200х80";
    double height = 80;
    double box_length = 800;
    double list_length = 630;
    double gap = 18;
    std::string_view grille_key = "Ал";
    double required = 0;
    float delta_t = 60;
    float kept_exponent = 0;
    char separator = ',';

    float exponent = melot::natural_exponent;
    std::optional<float> grille_factor = 1.0f;
    std::optional<ConvectorRefusal> refusal = std::nullopt;
    bool not_found = false;
    std::optional<DeviceOutput> device = std::nullopt;
};

void PrintTo(const PressCase &c, std::ostream *os) {
    *os << c.name;
}

constexpr Direction search = Direction::size;
constexpr std::int16_t melot_v = melot::model_melot_v;
constexpr float fans = melot::fan_exponent;

// N by hand from c × L − b of the catalogue rows, Q = N × F × K
// rounded to single, then truncated on "," or cut to 7 digits on ".";
// F = (60 / 70)^1.34 = 0.8133759, with the fans (60 / 70)^1.12 = 0.8414331.
const std::array<PressCase, 21> press_cases{{
    {.name = "output_at_800", .device = DeviceOutput{800, 232, 188}},
    {.name = "output_at_800_point", .separator = '.', .device = DeviceOutput{800, 232, 188.7032f}},
    {.name = "output_with_oak_slats",
     .gap = 10,
     .grille_key = "Дерево 15",
     .grille_factor = 0.86f,
     .device = DeviceOutput{800, 232, 162}}, // 232 × F × 0.86 = 162.28
    {.name = "search_1000",
     .direction = search,
     .required = 1000,
     .device = DeviceOutput{3100, 1239, 1007}}, // 971 at 3000
    {.name = "search_passes_equal_output",
     .direction = search,
     .required = 1007,
     .device = DeviceOutput{3200, 1261, 1025}},
    {.name = "search_not_found",
     .direction = search,
     .required = 99999,
     .not_found = true,
     .device = DeviceOutput{5000, 2049, 1666}},
    {.name = "search_without_required_output",
     .direction = search,
     .required = 0,
     .device = DeviceOutput{0, 0, 0}},
    {.name = "fans_search_fixed_lengths",
     .direction = search,
     .model = melot_v,
     .fans_ticked = true,
     .size_key = "240х85",
     .height = 85,
     .required = 2000,
     .exponent = fans,
     .device = DeviceOutput{1800, 2838, 2387}}, // 1827 at 1400
    {.name = "fans_output_of_the_list",
     .model = melot_v,
     .fans_ticked = true,
     .size_key = "240х85",
     .height = 85,
     .box_length = 3000,
     .exponent = fans,
     .device = DeviceOutput{630, 890, 748}},
    {.name = "melot_v_fans_off",
     .model = melot_v,
     .size_key = "240х85",
     .height = 85,
     .device = DeviceOutput{630, 186, 151}},
    {.name = "no_model_keeps_exponent", .model = -1, .kept_exponent = fans, .exponent = fans},
    {.name = "no_model_search_not_found",
     .direction = search,
     .model = -1,
     .required = 100,
     .kept_exponent = fans,
     .exponent = fans,
     .not_found = true},
    // A device the catalogue has no output for: the notice, and an output of 0.
    {.name = "unknown_size_outputs_0",
     .size_key = "200x80",
     .not_found = true,
     .device = DeviceOutput{800, 0, 0}},
    {.name = "other_direction_only_the_prologue", .direction = calc::direction_of_index(-1)},
    {.name = "negative_head",
     .delta_t = -20,
     .grille_factor = std::nullopt,
     .refusal = ConvectorRefusal::negative_head},
    {.name = "head_beyond_single",
     .delta_t = infinity,
     .grille_factor = std::nullopt,
     .refusal = ConvectorRefusal::head_out_of_range},
    {.name = "factor_beyond_single",
     .delta_t = 1e38f,
     .grille_factor = std::nullopt,
     .refusal = ConvectorRefusal::head_out_of_range}, // (1e38 / 70)^1.34 ≈ 2.8e48
    {.name = "head_before_gap",
     .gap = 99999,
     .delta_t = -20,
     .grille_factor = std::nullopt,
     .refusal = ConvectorRefusal::negative_head},
    {.name = "gap_beyond_16_bits",
     .gap = 99999,
     .grille_factor = std::nullopt,
     .refusal = ConvectorRefusal::gap_out_of_range},
    {.name = "list_length_beyond_16_bits",
     .model = melot_v,
     .size_key = "240х85",
     .height = 85,
     .list_length = 40000,
     .refusal = ConvectorRefusal::length_out_of_range},
    {.name = "fan_output_beyond_16_bits",
     .model = melot_v,
     .fans_ticked = true,
     .size_key = "260х120",
     .height = 120,
     .box_length = 20000,
     .exponent = fans,
     .refusal = ConvectorRefusal::output_overflow}, // about 97 672 W
}};

melot::MelotInput input_of(const PressCase &c) {
    melot::MelotInput in;
    in.direction = c.direction;
    in.model = c.model;
    in.fans_ticked = c.fans_ticked;
    in.size_key = std::string(c.size_key);
    in.height = c.height;
    in.box_length = c.box_length;
    in.list_length = c.list_length;
    in.gap = c.gap;
    in.grille_key = std::string(c.grille_key);
    in.required = c.required;
    in.delta_t = c.delta_t;
    in.exponent = c.kept_exponent;
    in.separator = c.separator;
    return in;
}

class MelotPress : public testing::TestWithParam<PressCase> {};

TEST_P(MelotPress, UsesAndFinds) {
    const PressCase &c = GetParam();
    const melot::MelotResult r = melot::melot_calculation(input_of(c));
    EXPECT_EQ(r.exponent, c.exponent);
    EXPECT_EQ(r.grille_factor, c.grille_factor);
    EXPECT_EQ(r.press.refusal, c.refusal);
    EXPECT_EQ(r.press.not_found, c.not_found);
    EXPECT_EQ(r.press.device, c.device);
}

INSTANTIATE_TEST_SUITE_P(Melot, MelotPress, testing::ValuesIn(press_cases), unit::CaseName{});

TEST(MelotPress, KeepsTheTemperatureFactorItUsed) {
    PressCase c{.name = "factor"};
    EXPECT_EQ(
        calc::single_text(melot::melot_calculation(input_of(c)).press.temperature_factor, '.'),
        "0.8133759");
    c.model = melot_v;
    c.fans_ticked = true;
    EXPECT_EQ(
        calc::single_text(melot::melot_calculation(input_of(c)).press.temperature_factor, '.'),
        "0.8414331");
}

} // namespace
