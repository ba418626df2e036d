// The press of tilvar_calc as a value: the output of the length box, the
// search over 500..2200 mm (an equal output passed over, the not-found flag
// with 2200 mm), no search below a required output of 0, the base type
// computed with the lines of "Тильвар плюс" 130, and the refusals: the head
// first, then the length, the catalogue output and the result; a direction
// that is neither refuses nothing.
#include "case_name.h"
#include "convector_print.h"
#include "number_text.h"
#include "tilvar_calculation.h"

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
constexpr Direction search = Direction::size;

// The start-up device ("Тильвар" 110х250 1то, computed with the lines of
// "Тильвар плюс 130х250 1то", "Прямое", length 500, 90 / 70 / 20 °C) unless a
// row says otherwise, and what the press should find.
struct PressCase {
    std::string_view name;
    Direction direction = Direction::output;
    std::string_view exponent_key = "Тильвар 110х250 1то";
    std::string_view output_key = "Тильвар плюс 130х250 1то";
    std::int16_t connection = tilvar::connection_direct;
    float delta_t = 60;
    double length = 500;
    double required = 0;
    char separator = ',';

    float exponent_increment = 0.35f;
    std::optional<ConvectorRefusal> refusal = std::nullopt;
    bool not_found = false;
    std::optional<DeviceOutput> device = std::nullopt;
};

void PrintTo(const PressCase &c, std::ostream *os) {
    *os << c.name;
}

// N = L × k − c of the row, Q = N × F rounded to single, truncated on ","
// or cut to 7 digits on "."; F = (60 / 70)^1.35 = 0.8121231.
const std::array<PressCase, 19> press_cases{{
    {.name = "output_at_500", .device = DeviceOutput{500, 285, 231}},
    {.name = "output_at_500_point", .separator = '.', .device = DeviceOutput{500, 285, 231.4551f}},
    {.name = "valve_line_equal_for_130x250",
     .connection = tilvar::connection_valve,
     .device = DeviceOutput{500, 285, 231}},
    {.name = "mini_point",
     .exponent_key = "Тильвар мини 80х130 1то",
     .output_key = "Тильвар мини 80х130 1то",
     .separator = '.',
     .exponent_increment = 0.36f,
     .device = DeviceOutput{500, 192, 155.6875f}}, // F = (60 / 70)^1.36
    {.name = "plus_at_head_70",
     .exponent_key = "Тильвар плюс 230х900 8то",
     .output_key = "Тильвар плюс 230х900 8то",
     .delta_t = 70,
     .length = 2200,
     .exponent_increment = 0.36f,
     .device = DeviceOutput{2200, 10119, 10119}}, // F = 1
    // A device the catalogue has no output for: the notice, and an output of 0.
    {.name = "no_connection_outputs_0",
     .connection = -1,
     .not_found = true,
     .device = DeviceOutput{500, 0, 0}},
    {.name = "unknown_model_outputs_0",
     .exponent_key = "Тильвар 110x250 1то",
     .output_key = "Тильвар плюс 130x250 1то",
     .exponent_increment = 0,
     .not_found = true,
     .device = DeviceOutput{500, 0, 0}},
    {.name = "search_1000",
     .direction = search,
     .required = 1000,
     .device = DeviceOutput{1500, 1235, 1002}},
    {.name = "search_1000_point",
     .direction = search,
     .required = 1000,
     .separator = '.',
     .device = DeviceOutput{1500, 1235, 1002.972f}},
    {.name = "search_passes_equal_output_point",
     .direction = search,
     .required = 1002.972,
     .separator = '.',
     .device = DeviceOutput{1600, 1330, 1080.124f}},
    {.name = "search_passes_equal_output",
     .direction = search,
     .required = 1002,
     .device = DeviceOutput{1600, 1330, 1080}},
    {.name = "search_not_found",
     .direction = search,
     .required = 5000,
     .not_found = true,
     .device = DeviceOutput{2200, 1900, 1543}},
    {.name = "search_for_0_takes_500",
     .direction = search,
     .required = 0,
     .device = DeviceOutput{500, 285, 231}},
    {.name = "no_search_below_0",
     .direction = search,
     .required = -5,
     .device = DeviceOutput{0, 0, 0}},
    {.name = "negative_head", .delta_t = -20, .refusal = ConvectorRefusal::negative_head},
    {.name = "head_beyond_single",
     .direction = search,
     .delta_t = infinity,
     .refusal = ConvectorRefusal::head_out_of_range},
    {.name = "output_beyond_single",
     .delta_t = 1e38f,
     .refusal = ConvectorRefusal::result_out_of_range}, // F = (1e38 / 70)^1.35 overflows
    {.name = "output_beyond_16_bits",
     .exponent_key = "Тильвар плюс 230х900 8то",
     .output_key = "Тильвар плюс 230х900 8то",
     .length = 30000,
     .exponent_increment = 0.36f,
     .refusal = ConvectorRefusal::output_overflow}, // 151 482 W
    {.name = "other_direction_refuses_nothing",
     .direction = calc::direction_of_index(-1),
     .delta_t = -20},
}};

tilvar::TilvarInput input_of(const PressCase &c) {
    return {c.direction,  {std::string(c.exponent_key), std::string(c.output_key)},
            c.connection, c.delta_t,
            c.length,     c.required,
            c.separator};
}

class TilvarPress : public testing::TestWithParam<PressCase> {};

TEST_P(TilvarPress, UsesAndFinds) {
    const PressCase &c = GetParam();
    const tilvar::TilvarResult r = tilvar::tilvar_calculation(input_of(c));
    EXPECT_EQ(r.exponent_increment, c.exponent_increment);
    EXPECT_EQ(r.press.refusal, c.refusal);
    EXPECT_EQ(r.press.not_found, c.not_found);
    EXPECT_EQ(r.press.device, c.device);
}

INSTANTIATE_TEST_SUITE_P(Tilvar, TilvarPress, testing::ValuesIn(press_cases), unit::CaseName{});

TEST(TilvarPress, KeepsTheTemperatureFactorItUsed) {
    const PressCase c{.name = "factor"};
    EXPECT_EQ(
        calc::single_text(tilvar::tilvar_calculation(input_of(c)).press.temperature_factor, '.'),
        "0.8121231");
}

} // namespace
