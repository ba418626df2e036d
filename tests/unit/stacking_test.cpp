// The order in which controls lie on each other, over small control
// tables: inside each frame the labels lowest, then the other controls in
// the table's order, a frame no later than the first of its controls.
#include "case_name.h"
#include "geometry_form.h"
#include "stacking.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::ControlKind;
using calc::ControlRow;

// Each case puts this row first, and no expected order names it: the order lists the controls in
// the window, not the window itself.
constexpr ControlRow window{"Form1", ControlKind::Window, "Проба", {-1, -1, 10905, 4395}};

// Each control gets the same place and size, so a case can differ from another only in names,
// kinds, frames and the sequence of rows; the position can't explain an order. With no frame
// given, the control is expected directly in the window.
ControlRow in(std::string_view name, ControlKind kind, std::string_view frame = {}) {
    return {name, kind, "", {120, 480, 855, 285}, frame};
}

struct StackCase {
    std::string_view name;
    // The sequence matters: among controls of one frame that are not labels, the earlier row lies
    // lower.
    std::vector<ControlRow> rows;
    std::vector<std::string> lowest_first;
};

// A frame moves together with its contents. In the row with Label3(0) first, that label pulls
// Frame1(0) down to its own place, and Tip follows inside the frame, so Text1 ends above the frame
// though its row comes earlier. In the next row the frame comes before its control: Tip, listed
// last, still lies under Combo2, because it goes where Frame1(0) stands. Frames nest as well:
// Label11 pulls Picture1, which pulls Frame1(0).
const std::array stack_cases{
    StackCase{"the_table_order_from_the_lowest_up",
              {window, in("Label1", ControlKind::Label), in("Text1", ControlKind::TextBox),
               in("Command1", ControlKind::Button)},
              {"Label1", "Text1", "Command1"}},
    StackCase{"labels_lie_under_boxes_lists_buttons_and_check_boxes",
              {window, in("Text1", ControlKind::TextBox), in("Label1", ControlKind::Label),
               in("Combo1", ControlKind::ComboBox), in("Label2", ControlKind::Label),
               in("Command1", ControlKind::Button), in("Check1", ControlKind::CheckBox)},
              {"Label1", "Label2", "Text1", "Combo1", "Command1", "Check1"}},
    // As the caption of the length box in tilvar_calc, one pixel over the
    // box's left edge.
    StackCase{"a_caption_after_its_box_lies_under_it",
              {window, in("Sekchia", ControlKind::TextBox, "Frame1(0)"),
               in("Label7", ControlKind::Label, "Frame1(0)"), in("Frame1(0)", ControlKind::Frame)},
              {"Frame1(0)", "Label7", "Sekchia"}},
    StackCase{"a_label_of_the_window_lies_under_its_frames",
              {window, in("Frame1(0)", ControlKind::Frame),
               in("Tip", ControlKind::TextBox, "Frame1(0)"), in("Label1", ControlKind::Label),
               in("Picture1", ControlKind::Picture)},
              {"Label1", "Frame1(0)", "Tip", "Picture1"}},
    // The letters of a sketch come before its lines in the table.
    StackCase{"a_sketch_draws_its_lines_over_its_letters",
              {window, in("Picture1", ControlKind::Picture),
               in("Letter_B", ControlKind::Label, "Picture1"),
               in("Floor", ControlKind::Line, "Picture1"),
               in("Letter_H", ControlKind::Label, "Picture1")},
              {"Picture1", "Letter_B", "Letter_H", "Floor"}},
    StackCase{"a_frame_lies_under_its_controls_listed_before_it",
              {window, in("Label3(0)", ControlKind::Label, "Frame1(0)"),
               in("Tip", ControlKind::TextBox, "Frame1(0)"), in("Text1", ControlKind::TextBox),
               in("Frame1(0)", ControlKind::Frame), in("Combo2", ControlKind::ComboBox)},
              {"Frame1(0)", "Label3(0)", "Tip", "Text1", "Combo2"}},
    StackCase{"a_frame_listed_before_its_controls_keeps_its_place",
              {window, in("Text1", ControlKind::TextBox), in("Frame1(0)", ControlKind::Frame),
               in("Combo2", ControlKind::ComboBox), in("Tip", ControlKind::TextBox, "Frame1(0)")},
              {"Text1", "Frame1(0)", "Tip", "Combo2"}},
    StackCase{"a_picture_in_a_frame_comes_after_the_frame",
              {window, in("Label11", ControlKind::Label, "Picture1"),
               in("Picture1", ControlKind::Picture, "Frame1(0)"),
               in("Frame1(0)", ControlKind::Frame)},
              {"Frame1(0)", "Picture1", "Label11"}},
    StackCase{"a_control_of_a_missing_frame_or_of_the_window_lies_in_the_window",
              {window, in("Text1", ControlKind::TextBox, "Form1"),
               in("Text2", ControlKind::TextBox, "Frame9")},
              {"Text1", "Text2"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StackCase; without it a failure would print the row as raw bytes.
void PrintTo(const StackCase &c, std::ostream *out) {
    *out << c.name;
}

class Stacking : public testing::TestWithParam<StackCase> {};

TEST_P(Stacking, LabelsLowestEachFrameBeforeItsControls) {
    const StackCase &c = GetParam();
    const calc::Form form = unit::geometry_form(c.rows);
    // The whole lists are compared, so a control left out or given twice fails just as two swapped
    // ones do.
    EXPECT_EQ(unit::names_of(form, view_geometry::stacking_order(form)), c.lowest_first);
}

// GoogleTest takes only letters, digits and underscores in a parameterized test's name and rejects
// duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(Rows, Stacking, testing::ValuesIn(stack_cases), unit::CaseName{});

} // namespace
