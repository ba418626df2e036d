// The label that names a box or list, over small control tables in twips:
// to its left, level with it, in its own frame; of two labels reaching its
// height the one level with more of it, then the nearer.
#include "case_name.h"
#include "geometry_form.h"
#include "naming_label.h"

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

ControlRow caption(std::string_view name, int left, int top, int height = 255,
                   std::string_view frame = {}) {
    return {name, ControlKind::Label, "Подпись", {left, top, 3135, height}, frame};
}

struct NameCase {
    std::string_view name;
    std::vector<ControlRow> rows;
    std::string named; // the box the case asks about is "Box"
    std::string label; // "" for none
};

const std::array name_cases{
    NameCase{"the_caption_to_its_left",
             {window, caption("Label1", 120, 480), box("Box", 3360, 480)},
             "Box",
             "Label1"},
    NameCase{
        "a_caption_that_runs_under_it",
        {window, {"Label1", ControlKind::Label, "", {120, 480, 3375, 255}}, box("Box", 3360, 480)},
        "Box",
        "Label1"},
    NameCase{"not_a_caption_to_its_right",
             {window, box("Box", 120, 480), caption("Label1", 3360, 480)},
             "Box",
             ""},
    NameCase{"not_a_caption_above",
             {window, caption("Label1", 120, 120), box("Box", 3360, 480)},
             "Box",
             ""},
    NameCase{"not_a_caption_in_another_frame",
             {window,
              {"Frame1(0)", ControlKind::Frame, "Параметры", {0, 0, 3300, 1695}},
              caption("Label1", 120, 480, 255, "Frame1(0)"),
              box("Box", 3360, 480)},
             "Box",
             ""},
    // melot_calc's fixed-length list: the two-line height caption above
    // reaches 15 twips into it, the length caption level with all of it.
    NameCase{"the_caption_level_with_more_of_it",
             {window,
              caption("Label9", 120, 720, 375),
              caption("Label7", 120, 1080),
              {"Box", ControlKind::ComboBox, "", {3240, 1080, 1455, 315}}},
             "Box",
             "Label7"},
    NameCase{"of_two_level_captions_the_nearer",
             {window, caption("Far", 120, 480), caption("Near", 1800, 480), box("Box", 5400, 480)},
             "Box",
             "Near"},
};

void PrintTo(const NameCase &c, std::ostream *out) {
    *out << c.name;
}

class NamingLabel : public testing::TestWithParam<NameCase> {};

TEST_P(NamingLabel, LeftOfTheControlAndLevelWithIt) {
    const NameCase &c = GetParam();
    const calc::Form form = unit::geometry_form(c.rows);
    const std::optional<std::size_t> label = view_geometry::naming_label(form, *form.find(c.named));
    EXPECT_EQ(label ? form.controls()[*label].name : std::string(), c.label);
}

INSTANTIATE_TEST_SUITE_P(Rows, NamingLabel, testing::ValuesIn(name_cases), unit::CaseName{});

} // namespace
