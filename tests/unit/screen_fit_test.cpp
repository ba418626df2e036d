// How large a window is drawn on a screen's free area: at the screen's own
// dots per inch where it fits with its frame, else at the most at which it
// does, never below the fewest; and the frame reckoned before a window is
// framed.
#include "case_name.h"
#include "screen_fit.h"
#include "twip_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using view_geometry::FrameMargins;

struct FitCase {
    std::string_view name;
    double screen_dots;
    int width; // twips
    int height;
    FrameMargins frame;
    int free_width;
    int free_height;
    double expected_dots;
    int expected_width; // pixels of the window's width and height at them
    int expected_height;
};

// melot_calc is 10260 x 7170 twips, ln_calc 10905 x 4395.
const std::array fit_cases{
    FitCase{"fits_at_the_screens_own", 96, 10260, 7170, {4, 30, 4, 4}, 1024, 600, 96, 684, 478},
    FitCase{"never_larger_than_the_screens_own", 96, 10905, 4395, {}, 1920, 1080, 96, 727, 293},
    // 1026 x 717 at 1.5: the height decides, 600 pixels for 7170 twips.
    FitCase{"too_tall_shrinks_to_the_height",
            144,
            10260,
            7170,
            {},
            1024,
            600,
            600.0 * 1440 / 7170,
            859,
            600},
    // The frame takes 46 + 6 of the 600 pixels.
    FitCase{"the_frame_takes_its_room",
            144,
            10260,
            7170,
            {6, 46, 6, 6},
            1024,
            600,
            548.0 * 1440 / 7170,
            784,
            548},
    // 1091 pixels wide at 1.5 on a screen 1024 wide.
    FitCase{"too_wide_shrinks_to_the_width",
            144,
            10905,
            4395,
            {6, 46, 6, 6},
            1024,
            768,
            1012.0 * 1440 / 10905,
            1012,
            408},
    FitCase{"not_below_the_fewest", 144, 10260, 7170, {}, 200, 150, 48, 342, 239},
    FitCase{"a_screen_below_the_fewest_keeps_its_own", 40, 10260, 7170, {}, 200, 150, 40, 285, 199},
};

class FittingDots : public testing::TestWithParam<FitCase> {};

TEST_P(FittingDots, DrawTheWindowWithinTheFreeArea) {
    const FitCase &c = GetParam();
    const double dots = view_geometry::fitting_dots_per_inch(c.screen_dots, c.width, c.height,
                                                             c.frame, c.free_width, c.free_height);
    EXPECT_DOUBLE_EQ(dots, c.expected_dots);
    const view_geometry::TwipScale scale(dots);
    EXPECT_EQ(scale.pixels(c.width), c.expected_width);
    EXPECT_EQ(scale.pixels(c.height), c.expected_height);
}

INSTANTIATE_TEST_SUITE_P(Rows, FittingDots, testing::ValuesIn(fit_cases), unit::CaseName{});

// Whatever the free area, a window at the fitting dots lies within it with
// its frame, down to the fewest dots.
TEST(FittingDots, EveryAreaHoldsTheWholeWindow) {
    const FrameMargins frame{6, 46, 6, 6};
    for (int free_width = 400; free_width <= 1400; free_width += 37)
        for (int free_height = 300; free_height <= 1100; free_height += 29) {
            const double dots = view_geometry::fitting_dots_per_inch(144, 10260, 7170, frame,
                                                                     free_width, free_height);
            const view_geometry::TwipScale scale(dots);
            if (dots == view_geometry::fewest_dots_per_inch)
                continue;
            EXPECT_LE(scale.pixels(10260) + 12, free_width) << free_width << "x" << free_height;
            EXPECT_LE(scale.pixels(7170) + 52, free_height) << free_width << "x" << free_height;
        }
}

struct FrameCase {
    std::string_view name;
    int line_height;
    FrameMargins expected;
};

constexpr std::array<FrameCase, 2> frame_cases{{
    {"at_96_dots", 15, {4, 30, 4, 4}},
    {"at_144_dots", 23, {6, 46, 6, 6}},
}};

class ReckonedFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ReckonedFrame, IsTwoTitleLinesAboveAndAQuarterLineAround) {
    EXPECT_EQ(view_geometry::reckoned_frame(GetParam().line_height), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, ReckonedFrame, testing::ValuesIn(frame_cases), unit::CaseName{});

} // namespace
