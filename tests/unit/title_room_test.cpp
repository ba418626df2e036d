// The width a window is made for its caption, in pixels: the caption and
// six lines of the title font for the icon and buttons; a main window
// grows to it where the screen has room for all of it, else keeps its
// table's width.
#include "case_name.h"
#include "title_room.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

namespace {

TEST(TitleRoom, TheCaptionAndSixLinesForTheIconAndButtons) {
    EXPECT_EQ(view_geometry::title_bar_width(318, 19), 318 + 6 * 19);
    EXPECT_EQ(view_geometry::title_bar_width(0, 19), 114);
}

struct WidthCase {
    std::string_view name;
    int table_width;
    int title_width;
    int screen_width;
    int width;
};

const std::array width_cases{
    WidthCase{"a_caption_that_fits_the_table_width", 684, 600, 1920, 684},
    WidthCase{"a_longer_caption_widens_the_window", 684, 903, 1920, 903},
    WidthCase{"up_to_the_whole_screen", 727, 800, 800, 800},
    WidthCase{"a_screen_too_narrow_for_it_keeps_the_table_width", 684, 903, 800, 684},
    WidthCase{"a_window_wider_than_the_screen_stays_so", 1200, 600, 800, 1200},
};

void PrintTo(const WidthCase &c, std::ostream *out) {
    *out << c.name;
}

class WindowWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(WindowWidth, GrowsForItsCaptionWhereTheScreenAllows) {
    const WidthCase &c = GetParam();
    EXPECT_EQ(view_geometry::window_width(c.table_width, c.title_width, c.screen_width), c.width);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowWidth, testing::ValuesIn(width_cases), unit::CaseName{});

} // namespace
