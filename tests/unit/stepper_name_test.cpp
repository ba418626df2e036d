// What a screen reader says for a stepper, over small control tables in
// twips: "+" raises and a dash lowers what the box level with it to its
// left holds, in the words of that box's label; a button or box that is no
// stepper's has no such name.
#include "case_name.h"
#include "geometry_form.h"
#include "stepper_name.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::ControlKind;
using calc::ControlRow;

// Builds a control table for each case, turns it into a Form with geometry_form and asks
// stepper_name for the phrase of one control. The answer is a verb chosen by the button's sign and
// a noun taken from the label beside the box, or no value when the control, its frame, its place
// or the label does not fit. The helper functions fix the left edge and size of each kind and
// leave the top free, so most cases differ only in tops, captions and frames.
constexpr ControlRow window{"Form1", ControlKind::Window, "Проба", {-1, -1, 10905, 4395}};

// All frames get the same rectangle. In a_box_in_another_frame the button therefore has the
// coordinates of a matching one, and only its frame keeps it from the box.
ControlRow frame(std::string_view name) {
    return {name, ControlKind::Frame, "Параметры", {240, 960, 4935, 1695}};
}

// Ends at 120 + 3135 = 3255, just left of the boxes at 3360; cases give it the same top as its
// box.
ControlRow caption(std::string_view name, std::string_view text, int top,
                   std::string_view in = "Frame1(0)") {
    return {name, ControlKind::Label, text, {120, top, 3135, 255}, in};
}

// Spans 3360 to 4215 across, so the buttons at 4420 stand to its right, and 285 down: a top of
// 1200 reaches 1485.
ControlRow box(std::string_view name, int top, std::string_view in = "Frame1(0)") {
    return {name, ControlKind::TextBox, "", {3360, top, 855, 285}, in};
}

// The "+" a little above the box's top, the dash below it, as in the
// windows.
ControlRow button(std::string_view text, int top, std::string_view in = "Frame1(0)") {
    // The name is fixed because the test looks the control up by it, so a case holds one such
    // button. A top of 1170 spans 1170 to 1365 and overlaps a box at 1200 to 1485; a top of 400
    // ends at 595 and misses it.
    return {"Button", ControlKind::Button, text, {4420, top, 255, 195}, in};
}

struct StepperCase {
    std::string_view name;
    std::vector<ControlRow> rows;
    // No value means that the control has no stepper name, which is different from an empty
    // phrase.
    std::optional<std::string> spoken; // of the control named "Button"
};

// The array's size is deduced, so each element has to spell out its type. The phrases drop the
// label's number and what follows the noun, and put the noun in the case the verb needs: "3. Длина
// кожуха L, мм." becomes "длину". In the_box_nearest_to_its_left, Far ends at 975 and Sekchia at
// 4215, so Sekchia is nearer to the button at 4420.
const std::array stepper_cases{
    StepperCase{"plus_of_the_sections",
                {window, frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200), box("Sekchia", 1200),
                 button("+", 1170)},
                "Увеличить количество секций"},
    StepperCase{"em_dash_of_the_sections",
                {window, frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200), box("Sekchia", 1200),
                 button("—", 1360)},
                "Уменьшить количество секций"},
    // The design captions of the minus buttons before activation.
    StepperCase{"hyphen_of_the_length",
                {window, frame("Frame1(0)"), caption("Label7", "3. Длина кожуха L, мм.", 1110),
                 box("Sekchia", 1110), button("-", 1245)},
                "Уменьшить длину"},
    StepperCase{"plus_of_the_length",
                {window, frame("Frame1(0)"), caption("Label7", "3. Длина кожуха L, мм.", 1110),
                 box("Sekchia", 1110), button("+", 1050)},
                "Увеличить длину"},
    StepperCase{"double_hyphen_of_the_columns",
                {window, frame("Frame1(0)"),
                 caption("Label3(0)", "1. Количество колонок по глубине (1...5)", 480),
                 box("Tip", 480), button("--", 620)},
                "Уменьшить количество колонок"},
    StepperCase{"plus_of_the_rows",
                {window, frame("Frame1(0)"),
                 caption("Label3(0)", "1. Количество рядов по глубине (1 или 2)", 480),
                 box("Tip", 480), button("+", 400)},
                "Увеличить количество рядов"},
    // Of the two boxes the button is level with, the nearer to its left.
    StepperCase{"the_box_nearest_to_its_left",
                {window,
                 frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200),
                 {"Far", ControlKind::TextBox, "", {120, 1200, 855, 285}, "Frame1(0)"},
                 box("Sekchia", 1200),
                 button("+", 1170)},
                "Увеличить количество секций"},
    // ln_calc's search direction: the box holds the required output.
    StepperCase{"a_box_that_holds_no_count",
                {window, frame("Frame1(0)"),
                 caption("Label7", "3. Требуемая теплоотдача прибора вт.", 1200),
                 box("Sekchia", 1200), button("+", 1170)},
                std::nullopt},
    StepperCase{"a_button_of_another_caption",
                {window, frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200), box("Sekchia", 1200),
                 button("Расчёт", 1170)},
                std::nullopt},
    StepperCase{"a_box_in_another_frame",
                {window, frame("Frame1(0)"), frame("Frame1(1)"),
                 caption("Label7", "3. Количество секций по длине", 1200), box("Sekchia", 1200),
                 button("+", 1170, "Frame1(1)")},
                std::nullopt},
    StepperCase{"a_box_not_level_with_it",
                {window, frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200), box("Sekchia", 1200),
                 button("+", 400)},
                std::nullopt},
    StepperCase{"a_box_to_its_right",
                {window,
                 frame("Frame1(0)"),
                 caption("Label7", "3. Количество секций по длине", 1200),
                 {"Sekchia", ControlKind::TextBox, "", {4800, 1200, 855, 285}, "Frame1(0)"},
                 button("+", 1170)},
                std::nullopt},
};

// Prints the case's name where GoogleTest would otherwise dump the bytes of the struct.
void PrintTo(const StepperCase &c, std::ostream *out) {
    *out << c.name;
}

class StepperName : public testing::TestWithParam<StepperCase> {};

TEST_P(StepperName, SaysWhatThePressDoes) {
    const StepperCase &c = GetParam();
    const calc::Form form = unit::geometry_form(c.rows);
    // The result of find is dereferenced unchecked, so every case must contain a control named
    // "Button".
    EXPECT_EQ(view_geometry::stepper_name(form, *form.find("Button")), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Rows, StepperName, testing::ValuesIn(stepper_cases), unit::CaseName{});

TEST(StepperName, OnlyAButtonIsAStepper) {
    // The label has the caption, place and size of a "+" button that would be a stepper here, so
    // only its kind can make the answer empty.
    const calc::Form form = unit::geometry_form(
        {window,
         frame("Frame1(0)"),
         caption("Label7", "3. Количество секций по длине", 1200),
         box("Sekchia", 1200),
         {"Plus", ControlKind::Label, "+", {4420, 1170, 255, 195}, "Frame1(0)"}});
    EXPECT_EQ(view_geometry::stepper_name(form, *form.find("Plus")), std::nullopt);
    // The box that a stepper would change gets no such name itself.
    EXPECT_EQ(view_geometry::stepper_name(form, *form.find("Sekchia")), std::nullopt);
}

} // namespace
