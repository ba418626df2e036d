// The order Tab goes through a window, over small control tables in twips:
// rows of overlapping heights read from left to right, down the window, a
// frame's controls read inside it in the frame's place, and a stop beside a
// frame read in the frame's line it stands in.
#include "case_name.h"
#include "geometry_form.h"
#include "tab_order.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::ControlKind;
using calc::ControlRow;

constexpr ControlRow window{"Form1", ControlKind::Window, "Проба", {-1, -1, 10905, 4395}};

ControlRow box(std::string_view name, int left, int top, std::string_view frame = {}) {
    return {name, ControlKind::TextBox, "", {left, top, 855, 285}, frame};
}

ControlRow stepper(std::string_view name, int left, int top, std::string_view frame = {}) {
    return {name, ControlKind::Button, "+", {left, top, 255, 195}, frame};
}

ControlRow frame(std::string_view name, int left, int top, std::string_view parent = {}) {
    return {name, ControlKind::Frame, "Параметры", {left, top, 4935, 1695}, parent};
}

ControlRow caption(std::string_view name, int left, int top, std::string_view frame = {}) {
    return {name, ControlKind::Label, "Подпись", {left, top, 3375, 255}, frame};
}

struct TabCase {
    std::string_view name;
    std::vector<ControlRow> rows;
    std::vector<std::string_view> hidden;
    std::vector<std::string> order;
};

const std::array tab_cases{
    TabCase{"a_row_goes_from_left_to_right",
            {window, box("B", 3000, 480), box("C", 6000, 480), box("A", 120, 480)},
            {},
            {"A", "B", "C"}},
    TabCase{"rows_go_down_the_window",
            {window, box("C", 120, 1200), box("A", 3000, 480), box("B", 120, 840)},
            {},
            {"A", "B", "C"}},
    // The box with its steppers: "+" starts above the box, "—" inside it.
    TabCase{"overlapping_heights_share_a_row",
            {window, stepper("minus", 4420, 1360), stepper("plus", 4420, 1170),
             box("Sekchia", 3360, 1200)},
            {},
            {"Sekchia", "plus", "minus"}},
    // C overlaps B only, but starts above the lowest bottom of A and B.
    TabCase{"a_row_grows_to_its_lowest_bottom",
            {window,
             {"A", ControlKind::TextBox, "", {2000, 0, 855, 300}},
             {"B", ControlKind::TextBox, "", {4000, 200, 855, 300}},
             {"C", ControlKind::TextBox, "", {120, 400, 855, 300}},
             {"D", ControlKind::TextBox, "", {0, 700, 855, 300}}},
            {},
            {"C", "A", "B", "D"}},
    TabCase{"one_left_edge_in_a_row_goes_by_top",
            {window, stepper("minus", 4420, 1360), stepper("plus", 4420, 1170)},
            {},
            {"plus", "minus"}},
    TabCase{"a_row_that_ends_where_the_next_starts_is_a_row_of_its_own",
            {window, box("B", 120, 765), box("A", 3000, 480)},
            {},
            {"A", "B"}},
    // The frames' controls come before the frames in the table.
    TabCase{"a_frame_is_read_inside_in_its_place",
            {window, box("T2", 3360, 840, "Frame1(0)"), box("T1", 3360, 480, "Frame1(0)"),
             box("T3", 3840, 480, "Frame1(1)"), frame("Frame1(1)", 5640, 960),
             frame("Frame1(0)", 240, 960), box("List", 6600, 480), box("Button", 240, 2760)},
            {},
            {"List", "T1", "T2", "T3", "Button"}},
    // The temperature frame of tilvar_calc and the required output to its
    // right, level with the inlet box (3480 + 480).
    TabCase{"a_stop_beside_a_frame_is_read_in_the_line_it_stands_in",
            {window, frame("Frame1(1)", 240, 3480), box("Max", 3840, 480, "Frame1(1)"),
             box("Min", 3840, 840, "Frame1(1)"), box("Air", 3840, 1200, "Frame1(1)"),
             box("Text1", 9120, 3960), box("Button", 120, 5280)},
            {},
            {"Max", "Text1", "Min", "Air", "Button"}},
    TabCase{"a_stop_beside_a_frame_below_its_lines_comes_after_them",
            {window, frame("Frame1(1)", 240, 3480), box("Max", 3840, 480, "Frame1(1)"),
             box("Min", 3840, 840, "Frame1(1)"), box("Text1", 9120, 4800)},
            {},
            {"Max", "Min", "Text1"}},
    TabCase{"a_stop_left_of_a_frame_is_read_in_its_line_too",
            {window, frame("Frame1(0)", 5640, 960), box("T1", 3840, 480, "Frame1(0)"),
             box("T2", 3840, 840, "Frame1(0)"), box("Left", 120, 1800)},
            {},
            {"T1", "Left", "T2"}},
    // Two frames side by side and a stop to the right of the second.
    TabCase{"a_stop_beside_two_frames_goes_with_the_nearer",
            {window, frame("Frame1(0)", 240, 960), box("A1", 3360, 480, "Frame1(0)"),
             box("A2", 3360, 840, "Frame1(0)"), frame("Frame1(1)", 5640, 960),
             box("B1", 3840, 480, "Frame1(1)"), box("B2", 3840, 840, "Frame1(1)"),
             box("Right", 10700, 1440)},
            {},
            {"A1", "A2", "B1", "Right", "B2"}},
    // Read across the outer frame, the stop stands beside the inner frame,
    // level with its first box.
    TabCase{"a_stop_beside_a_frame_in_a_frame_is_read_in_the_inner_line",
            {window, frame("Outer", 240, 960), box("O1", 120, 480, "Outer"),
             frame("Inner", 120, 800, "Outer"), box("I1", 120, 300, "Inner"),
             box("I2", 120, 700, "Inner"), box("Beside", 6000, 1900)},
            {},
            {"O1", "I1", "Beside", "I2"}},
    // Taken as a place, the picture would draw A and B into one row.
    TabCase{"a_frame_without_stops_takes_no_place",
            {window,
             {"Picture1", ControlKind::Picture, "", {5400, 0, 4575, 1890}},
             caption("Label11", 120, 120, "Picture1"),
             box("B", 120, 1500),
             box("A", 6000, 1000)},
            {},
            {"A", "B"}},
    TabCase{"only_boxes_lists_buttons_and_check_boxes_are_stops",
            {window,
             caption("Label1", 120, 120),
             {"Combo1", ControlKind::ComboBox, "", {120, 480, 1455, 315}},
             {"Line1", ControlKind::Line, "", {120, 900, 4000, 900}},
             frame("Frame1(0)", 120, 1000),
             {"Picture1", ControlKind::Picture, "", {120, 2800, 4575, 1890}},
             {"Check1", ControlKind::CheckBox, "Вентиляторы", {120, 4800, 2175, 255}},
             box("Text1", 120, 5200),
             stepper("Command1", 120, 5600)},
            {},
            {"Combo1", "Check1", "Text1", "Command1"}},
    TabCase{"a_hidden_stop_keeps_its_place",
            {window, box("B", 3000, 480), box("A", 120, 480), box("C", 120, 840)},
            {"B"},
            {"A", "B", "C"}},
    TabCase{
        "a_control_of_a_missing_frame_or_of_the_window_stands_in_the_window",
        {window, box("C", 6000, 480), box("B", 3000, 480, "Form1"), box("A", 120, 480, "Frame9")},
        {},
        {"A", "B", "C"}},
    TabCase{"a_window_without_stops_has_no_order",
            {window, caption("Label1", 120, 120), frame("Frame1(0)", 240, 960)},
            {},
            {}},
};

void PrintTo(const TabCase &c, std::ostream *out) {
    *out << c.name;
}

class TabOrder : public testing::TestWithParam<TabCase> {};

TEST_P(TabOrder, GoesDownTheWindowInRows) {
    const TabCase &c = GetParam();
    const calc::Form form = unit::geometry_form(c.rows, c.hidden);
    EXPECT_EQ(unit::names_of(form, view_geometry::tab_order(form)), c.order);
}

INSTANTIATE_TEST_SUITE_P(Rows, TabOrder, testing::ValuesIn(tab_cases), unit::CaseName{});

} // namespace
