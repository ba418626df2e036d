// Where a window opens on a screen's free area.
#include "window_place.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using view_geometry::PixelPoint;
using view_geometry::PixelRect;

struct PlaceCase {
    std::string_view name;
    PixelPoint wanted;
    int width;
    int height;
    // Left, top, width and height: the right edge is the first plus the third, not the third
    // alone.
    PixelRect free_area;
    PixelPoint expected;
};

// A 1280 x 1024 screen with a 40-pixel panel at its top.
constexpr PixelRect screen{0, 40, 1280, 984};

// A place past the right or bottom edge moves back to edge minus size: 1280 - 1212 = 68, and 40 +
// 984 - 290 = 734. For a width of 1400 that would be -120, so the left edge wins and gives 0. The
// array's type and count are spelled out because bare braced rows can't deduce them; a count above
// the rows would add zeroed cases.
constexpr std::array<PlaceCase, 6> place_cases{{
    {"fits_where_the_table_puts_it", {74, 98}, 727, 290, screen, {74, 98}},
    {"moved_left_as_far_as_it_must", {111, 147}, 1212, 400, screen, {68, 147}},
    {"wider_than_the_screen_keeps_its_left_edge_on_it", {111, 147}, 1400, 400, screen, {0, 147}},
    {"below_the_panel", {74, 10}, 727, 290, screen, {74, 40}},
    {"moved_up_as_far_as_it_must", {74, 900}, 727, 290, screen, {74, 734}},
    {"on_a_second_screen_to_the_right", {74, 98}, 727, 290, {1280, 0, 1920, 1080}, {1280, 98}},
}};

class WindowPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, LiesWithinTheFreeArea) {
    const PlaceCase &c = GetParam();
    EXPECT_EQ(view_geometry::window_place(c.wanted, c.width, c.height, c.free_area), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowPlace, testing::ValuesIn(place_cases),
                         [](const testing::TestParamInfo<PlaceCase> &info) {
                             // GoogleTest needs a std::string here, unique among the rows and of
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

struct CopyCase {
    std::string_view name;
    PixelPoint first;
    int copy;
    int width;
    int height;
    PixelPoint expected;
};

// A 727 x 320 window on the screen above, its copies 30 pixels apart: from
// (74, 98), (1280 - 727 - 74) / 30 = 15 steps fit across the free area and
// (1024 - 320 - 98) / 30 = 20 down it; back, 74 / 30 = 2 to its left edge
// and (98 - 40) / 30 = 1 to its top.
constexpr std::array<CopyCase, 11> copy_cases{{
    {"the_first_copy_at_its_place", {74, 98}, 0, 727, 320, {74, 98}},
    {"the_second_a_step_down_and_right", {74, 98}, 1, 727, 320, {104, 128}},
    {"the_sixteenth_at_the_last_step_that_fits", {74, 98}, 15, 727, 320, {524, 548}},
    {"the_seventeenth_a_step_up_and_left_of_the_first", {74, 98}, 16, 727, 320, {44, 68}},
    {"the_eighteenth_at_the_first_place_again", {74, 98}, 17, 727, 320, {74, 98}},
    // At the area's bottom: 10 steps back to its left edge, 22 to its top.
    {"from_the_bottom_the_second_starts_up_and_left", {300, 704}, 1, 727, 320, {0, 404}},
    {"from_the_bottom_the_third_steps_on", {300, 704}, 2, 727, 320, {30, 434}},
    // As wide as the area: the copies step down it only.
    {"as_wide_as_the_area_steps_down", {0, 98}, 1, 1280, 320, {0, 128}},
    // As high as the area, at its left edge: up and left is no room either,
    // so from its last step across it starts again at the first place.
    {"as_high_as_the_area_steps_across", {0, 40}, 2, 727, 984, {60, 40}},
    {"as_high_as_the_area_starts_again", {0, 40}, 19, 727, 984, {0, 40}},
    // A window that fills the area has no room to step: every copy at its
    // place.
    {"no_room_to_step", {0, 40}, 3, 1280, 984, {0, 40}},
}};

class CopyPlace : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyPlace, StepsDownAndRightWithinTheFreeArea) {
    const CopyCase &c = GetParam();
    EXPECT_EQ(view_geometry::copy_place(c.first, c.copy, 30, c.width, c.height, screen),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, CopyPlace, testing::ValuesIn(copy_cases),
                         [](const testing::TestParamInfo<CopyCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
