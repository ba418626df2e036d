// The colours a control is drawn in, over a small control table: frames
// the tooltip colours, pictures the scroll-bar colour, the labels inside
// them their container's fill, labels of the window no fill of their own,
// boxes and lists the colours of a client area; every caption dark on a
// light fill.
#include "case_name.h"
#include "geometry_form.h"
#include "window_colours.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>

namespace {

using calc::ControlKind;
using calc::ControlRow;
using view_geometry::ControlColours;
using view_geometry::SystemColour;

constexpr ControlRow window{"Form1", ControlKind::Window, "Проба", {-1, -1, 10905, 4395}};

ControlRow in(std::string_view name, ControlKind kind, std::string_view frame = {}) {
    return {name, kind, "", {120, 480, 855, 285}, frame};
}

const calc::Form form = unit::geometry_form({
    window,
    in("Frame1(0)", ControlKind::Frame),
    in("Label3(0)", ControlKind::Label, "Frame1(0)"),
    in("Tip", ControlKind::TextBox, "Frame1(0)"),
    in("Combo1", ControlKind::ComboBox, "Frame1(0)"),
    in("Picture1", ControlKind::Picture),
    in("Letter_B", ControlKind::Label, "Picture1"),
    in("Label1", ControlKind::Label),
    in("Check1", ControlKind::CheckBox),
    in("cmdRaschet", ControlKind::Button),
});

struct ColourCase {
    std::string_view name;
    std::string_view control;
    ControlColours colours;
};

const std::array colour_cases{
    ColourCase{"the_window", "Form1", {SystemColour::button_face, SystemColour::button_text}},
    ColourCase{"a_frame", "Frame1(0)", {SystemColour::tooltip_back, SystemColour::tooltip_text}},
    ColourCase{
        "a_label_in_a_frame", "Label3(0)", {SystemColour::tooltip_back, SystemColour::button_text}},
    ColourCase{"a_box", "Tip", {SystemColour::window, SystemColour::window_text}},
    ColourCase{"a_list", "Combo1", {SystemColour::window, SystemColour::window_text}},
    ColourCase{"a_picture", "Picture1", {SystemColour::scroll_bar, SystemColour::button_text}},
    ColourCase{
        "a_label_in_a_picture", "Letter_B", {SystemColour::scroll_bar, SystemColour::button_text}},
    ColourCase{"a_label_of_the_window", "Label1", {std::nullopt, SystemColour::button_text}},
    ColourCase{"a_check_box", "Check1", {std::nullopt, SystemColour::button_text}},
    ColourCase{"a_button", "cmdRaschet", {SystemColour::button_face, SystemColour::button_text}},
};

void PrintTo(const ColourCase &c, std::ostream *out) {
    *out << c.name;
}

class WindowColours : public testing::TestWithParam<ColourCase> {};

TEST_P(WindowColours, ByKindAndFrame) {
    const ColourCase &c = GetParam();
    const calc::Control *control = form.find(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(view_geometry::control_colours(form, *control), c.colours);
}

INSTANTIATE_TEST_SUITE_P(Rows, WindowColours, testing::ValuesIn(colour_cases), unit::CaseName{});

int lightness(view_geometry::Rgb rgb) {
    return (rgb.red + rgb.green + rgb.blue) / 3;
}

// Whatever the kind, a caption is far darker than the fill it stands on
// (a label of the window stands on the window's fill).
TEST(WindowColours, EveryCaptionIsDarkOnALightFill) {
    const SystemColour window_fill = SystemColour::button_face;
    for (const calc::Control &control : form.controls()) {
        const ControlColours colours = view_geometry::control_colours(form, control);
        const int fill = lightness(view_geometry::rgb_of(colours.fill.value_or(window_fill)));
        EXPECT_GE(fill - lightness(view_geometry::rgb_of(colours.text)), 150) << control.name;
    }
}

} // namespace
