// Where a caption is drawn and how large: the free room to a label's right
// in twips, the widths of its caption and label in pixels, and the point
// size a caption that does not fit is drawn in, over a font whose captions
// fit up to a given size.
#include "caption_fit.h"
#include "case_name.h"
#include "geometry_form.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using calc::Align;
using calc::ControlKind;
using calc::ControlRow;
using view_geometry::CaptionWidths;

// The rows of a wrapped caption: two lines high, from 450 twips.
struct WrapCase {
    std::string_view name;
    // In twips; the only part of the rectangle that varies between the rows.
    int height;
    bool wraps;
};

// The pair 449 and 450 pins the limit from both sides: a caption of 450 wraps, one twip less does
// not.
constexpr std::array wrap_cases{
    WrapCase{"one_line", 255, false},
    WrapCase{"just_under_two_lines", 449, false},
    WrapCase{"two_lines", 450, true},
    WrapCase{"the_grille_caption", 495, true},
};

class WrapsCaption : public testing::TestWithParam<WrapCase> {};

// Left, top and width stay the same for all rows, so a differing answer can come from the height
// alone.
TEST_P(WrapsCaption, FromTwoLinesHigh) {
    const WrapCase &c = GetParam();
    EXPECT_EQ(view_geometry::wraps_caption({120, 120, 1455, c.height}), c.wraps);
}

// CaseName turns the name field into the test's name, so names must be unique within a table and
// use only letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Rows, WrapsCaption, testing::ValuesIn(wrap_cases), unit::CaseName{});

// A caption 3375 twips wide at 120, 480 in a frame 4935 twips wide: its
// right edge is at 3495, the frame's inner edge at 4875.
constexpr ControlRow window{"Form1", ControlKind::Window, "Проба", {-1, -1, 10905, 4395}};
// Children are placed relative to the frame, so its own left of 240 plays no part in the expected
// edges. The inner edge lies 60 twips inside the width: 4935 - 60 = 4875.
constexpr ControlRow frame{"Frame1(0)", ControlKind::Frame, "", {240, 960, 4935, 1695}};
// Covers 480 to 735 from top to bottom, the row that decides which boxes stand in its way.
constexpr ControlRow label{"Label7", ControlKind::Label, "", {120, 480, 3375, 255}, "Frame1(0)"};

// A box 285 twips high: at top 480 it reaches down to 765 and shares the label's row. The width of
// 855 does not matter to the expected results, which depend on where a box begins.
ControlRow box(std::string_view name, int left, int top, std::string_view parent = "Frame1(0)") {
    return {name, ControlKind::TextBox, "", {left, top, 855, 285}, parent};
}

// One layout around a label and the right edge its caption may reach. Positions and result are in
// twips from the container's left edge.
struct RoomCase {
    std::string_view name;
    std::vector<ControlRow> rows; // with the window, the frame and the label
    // Names of controls that are in the form but not visible.
    std::vector<std::string_view> hidden;
    std::string_view label;
    // An empty name becomes a null container in the test, and the label's own right edge is then
    // expected.
    std::string_view container; // "" for none
    int free_right;
};

// Not constexpr, because the rows own vectors. Boxes that merely touch the label's row do not
// count: one starts at 735, where the label ends, and the other ends at 195 + 285 = 480, where it
// starts. The label's right edge, 3495, is a lower bound against a narrow frame (3000 - 60 = 2940
// still gives 3495) but not against a box, which at 3240 gives 3240. In the window case Sekchia
// belongs to Frame1(0), so Label5 runs to 10905 - 60 = 10845.
const std::array room_cases{
    RoomCase{"up_to_the_inner_edge_of_its_frame", {}, {}, "Label7", "Frame1(0)", 4875},
    RoomCase{"up_to_the_box_that_follows_it",
             {box("Sekchia", 3360, 480)},
             {},
             "Label7",
             "Frame1(0)",
             3360},
    RoomCase{"up_to_the_nearest_of_its_row",
             {box("Far", 3840, 480), box("Near", 3600, 600)},
             {},
             "Label7",
             "Frame1(0)",
             3600},
    RoomCase{"a_hidden_box_leaves_the_room",
             {box("Sekchia", 3360, 480)},
             {"Sekchia"},
             "Label7",
             "Frame1(0)",
             4875},
    RoomCase{"a_line_leaves_the_room",
             {{"Line1", ControlKind::Line, "", {3360, 500, 4000, 600}, "Frame1(0)"}},
             {},
             "Label7",
             "Frame1(0)",
             4875},
    RoomCase{"a_box_of_another_frame_leaves_the_room",
             {box("Sekchia", 3360, 480, "Frame1(1)")},
             {},
             "Label7",
             "Frame1(0)",
             4875},
    RoomCase{"a_box_just_below_or_above_its_row_leaves_the_room",
             {box("Below", 3360, 735), box("Above", 3360, 195)},
             {},
             "Label7",
             "Frame1(0)",
             4875},
    RoomCase{"a_box_at_its_left_edge_leaves_the_room",
             {box("Sekchia", 120, 480)},
             {},
             "Label7",
             "Frame1(0)",
             4875},
    RoomCase{"a_box_over_its_end_takes_room_from_the_label",
             {box("Sekchia", 3240, 480)},
             {},
             "Label7",
             "Frame1(0)",
             3240},
    RoomCase{"never_left_of_its_own_right_edge",
             {{"Frame1(1)", ControlKind::Frame, "", {240, 3000, 3000, 1695}},
              {"Label8", ControlKind::Label, "", {120, 480, 3375, 255}, "Frame1(1)"}},
             {},
             "Label8",
             "Frame1(1)",
             3495},
    RoomCase{"without_a_container_its_own_right_edge",
             {box("Sekchia", 3600, 480)},
             {},
             "Label7",
             "",
             3495},
    RoomCase{
        "in_the_window_up_to_its_inner_edge",
        {{"Label5", ControlKind::Label, "", {2520, 3480, 8055, 255}}, box("Sekchia", 3360, 3480)},
        {},
        "Label5",
        "Form1",
        10845},
};

class FreeRight : public testing::TestWithParam<RoomCase> {};

TEST_P(FreeRight, UpToTheNextControlOfItsRow) {
    const RoomCase &c = GetParam();
    // The shared rows come first, so a case can add controls to Frame1(0) or bring a second frame
    // followed by its own label.
    std::vector<ControlRow> rows{window, frame, label};
    rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    const calc::Form form = unit::geometry_form(rows, c.hidden);
    // Points into the form, which therefore has to stay alive until free_right has returned.
    const calc::Control *container = c.container.empty() ? nullptr : &form.at(c.container);
    EXPECT_EQ(view_geometry::free_right(form, form.at(c.label), container), c.free_right);
}

INSTANTIATE_TEST_SUITE_P(Rows, FreeRight, testing::ValuesIn(room_cases), unit::CaseName{});

// Pixels: the label's width by the table, the room to its free right edge,
// the caption's one-line advance.
struct WidthCase {
    std::string_view name;
    int label_width;
    // Measured from the label's left edge like label_width; it is the smaller of the two when
    // another control covers the label's end.
    int room;
    int advance;
    bool wraps;
    Align align;
    // The caption's width first, then the label's.
    CaptionWidths widths;
};

// A left caption on one line takes the larger of label and advance, cut to the room: advance 150
// in a label of 100 gives 150 with room 300 and 120 with room 120, and the label widens with it.
// Room 80 cuts the caption to 80 but leaves the label at 100. Centred, right-aligned and wrapped
// captions never grow past the label, whatever their advance.
constexpr std::array width_cases{
    WidthCase{"a_caption_that_fits_its_label", 100, 300, 80, false, Align::Left, {100, 100}},
    WidthCase{
        "a_left_caption_runs_on_into_the_room", 100, 300, 150, false, Align::Left, {150, 150}},
    WidthCase{"the_room_bounds_a_left_caption", 100, 120, 150, false, Align::Left, {120, 120}},
    WidthCase{"a_covered_end_narrows_the_caption_not_the_label",
              100,
              80,
              90,
              false,
              Align::Left,
              {80, 100}},
    WidthCase{
        "a_centred_caption_keeps_to_its_label", 100, 300, 150, false, Align::Center, {100, 100}},
    WidthCase{"a_right_caption_keeps_to_its_label_less_a_covered_end",
              100,
              80,
              150,
              false,
              Align::Right,
              {80, 100}},
    WidthCase{"a_wrapped_caption_keeps_to_its_label", 100, 300, 150, true, Align::Left, {100, 100}},
};

class CaptionWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(CaptionWidth, TakesTheRoomToTheRightReadFromTheLeft) {
    const WidthCase &c = GetParam();
    EXPECT_EQ(view_geometry::caption_widths(c.label_width, c.room, c.advance, c.wraps, c.align),
              c.widths);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaptionWidth, testing::ValuesIn(width_cases), unit::CaseName{});

// A caption that fits at largest_fitting points and below; the sizes asked
// about, in order, and the size it is drawn in.
struct PointsCase {
    // Besides the result, a case fixes the exact sequence of sizes asked about, so an extra or
    // skipped question fails even if the drawn size is right.
    std::string_view name;
    double points;
    int width;
    int advance;
    bool wraps;
    // The threshold of the pretended font; it stands in for measuring text, so the test needs no
    // real font.
    double largest_fitting;
    std::vector<double> tried;
    // Empty when the caption keeps its given size.
    std::optional<double> drawn;
};

// Without a width the font is never asked. Otherwise the given size is tried first, and a narrower
// one only if that fails. With a limit of 8.3, the sizes 8.75 and 8.5 are refused and 8.25 is
// drawn. The lower bound wins over fitting: 7.8 is drawn although only 7.0 would fit. For a
// wrapped caption the ratio of width to advance is not used: 8.25 * 100 / 300 would be 2.75, yet
// the next size is 8.0.
const std::array points_cases{
    PointsCase{"fits_at_its_size", 8.25, 100, 90, false, 8.25, {8.25}, std::nullopt},
    PointsCase{"no_width_to_fit_into", 8.25, 0, 90, false, 6.0, {}, std::nullopt},
    // 9.75 * 90 / 100 = 8.775, down to the quarter point: 8.75.
    PointsCase{"one_line_starts_from_the_size_its_width_asks_for",
               9.75,
               90,
               100,
               false,
               8.75,
               {9.75, 8.75},
               8.75},
    PointsCase{
        "then_down_in_quarter_points", 9.75, 90, 100, false, 8.3, {9.75, 8.75, 8.5, 8.25}, 8.25},
    // Four fifths of 9.75: 7.8, drawn without asking once 7.75 is below it.
    PointsCase{
        "never_below_four_fifths", 9.75, 90, 100, false, 7.0, {9.75, 8.75, 8.5, 8.25, 8.0}, 7.8},
    // 8.25 * 70 / 90 = 6.42, below four fifths of 8.25 (6.6).
    PointsCase{
        "four_fifths_at_once_for_a_much_wider_caption", 8.25, 70, 90, false, 6.0, {8.25}, 6.6},
    PointsCase{"a_wrapped_caption_steps_from_a_quarter_point_less",
               8.25,
               100,
               300,
               true,
               7.8,
               {8.25, 8.0, 7.75},
               7.75},
};

class SmallerPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(SmallerPoints, DownInQuarterPointsToFourFifths) {
    const PointsCase &c = GetParam();
    std::vector<double> tried;
    // Records each question before answering it, so refused sizes appear in the sequence as well.
    const auto fits = [&](double points) {
        tried.push_back(points);
        // The limit itself fits, which is why a limit of 8.75 is met at 8.75.
        return points <= c.largest_fitting;
    };
    const std::optional<double> drawn =
        view_geometry::smaller_points(c.points, c.width, c.advance, c.wraps, fits);
    // Must stop the test on a mismatch, since the expected value is dereferenced below whenever a
    // size was drawn.
    ASSERT_EQ(drawn.has_value(), c.drawn.has_value());
    if (drawn) {
        // Four fifths of a size such as 9.75 is not exact in binary, so the comparison allows for
        // rounding.
        EXPECT_DOUBLE_EQ(*drawn, *c.drawn);
    }
    // Equal lengths are required before the loop, which indexes both vectors with one counter.
    ASSERT_EQ(tried.size(), c.tried.size());
    for (std::size_t i = 0; i < tried.size(); ++i)
        EXPECT_DOUBLE_EQ(tried[i], c.tried[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, SmallerPoints, testing::ValuesIn(points_cases), unit::CaseName{});

} // namespace
