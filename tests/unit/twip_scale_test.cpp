// Twips to pixels: 1440 twips to the inch, to the nearest pixel.
#include "case_name.h"
#include "twip_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

struct ScaleCase {
    std::string_view name;
    double dots_per_inch;
    int twips;
    int pixels;
};

// The expected pixels are twips * dpi / 1440. At 96 dpi a pixel is 15 twips, so 7 twips (0.47)
// give 0 and 8 (0.53) give 1, the two whole values on either side of a half. At 120 dpi 255 / 12 =
// 21.25 gives 21. The -1 row comes to -0.07 and must give 0, not -1.
constexpr std::array scale_cases{
    ScaleCase{"fifteen_twips_a_pixel_at_96_dpi", 96, 1110, 74},
    ScaleCase{"a_window_width_at_96_dpi", 96, 10905, 727},
    ScaleCase{"under_half_a_pixel_rounds_down", 96, 7, 0},
    ScaleCase{"over_half_a_pixel_rounds_up", 96, 8, 1},
    ScaleCase{"the_system_place_stays_below_a_pixel", 96, -1, 0},
    ScaleCase{"twelve_twips_a_pixel_at_120_dpi", 120, 1440, 120},
    ScaleCase{"a_line_width_at_120_dpi", 120, 255, 21},
};

class TwipsToPixels : public testing::TestWithParam<ScaleCase> {};

TEST_P(TwipsToPixels, RoundsToTheNearestPixel) {
    const ScaleCase &c = GetParam();
    EXPECT_EQ(view_geometry::TwipScale(c.dots_per_inch).pixels(c.twips), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Rows, TwipsToPixels, testing::ValuesIn(scale_cases), unit::CaseName{});

// Each of the four numbers is a multiple of 15, so this checks their order and scale, not the
// rounding.
TEST(TwipScale, PlaceInPixels) {
    // A frame of the radiator windows at 96 dpi.
    EXPECT_EQ(view_geometry::TwipScale(96).rect({240, 960, 4935, 1695}),
              (view_geometry::PixelRect{16, 64, 329, 113}));
}

} // namespace
