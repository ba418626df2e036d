// The bounded "+" and "—" steppers, driven through a small window whose
// message box records what it is asked to show.
#include "case_name.h"
#include "input_errors.h"
#include "step_box.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace calc;

// Runs step_box and install_steppers against a StepWindow built over a four-row control table,
// then compares the text left in the box, the messages shown and, for step_box, the number of
// Change runs. One table passes the bound to step_box directly, once per separator; the other
// presses a button, so the bound comes from a window variable or a fixed number in the row. Each
// test creates its RecordingBox before the window, because the window is constructed on a
// reference to it.
struct Shown {
    std::string text;
    int code;
    std::string title;
    // Lets EXPECT_EQ compare whole vectors of messages, so one check covers their number, order,
    // text, code and title.
    bool operator==(const Shown &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown.
// Without it a failed comparison prints raw bytes.
void PrintTo(const Shown &s, std::ostream *os) {
    *os << "{\"" << s.text << "\", " << s.code << ", \"" << s.title << "\"}";
}

class RecordingBox : public MessageBox {
  public:
    // Returns at once without asking anything, so a press runs to its end inside the test.
    void show(const std::string &text, int code, const std::string &title) override {
        shown.push_back({text, code, title});
    }
    std::vector<Shown> shown;
};

// The third field of the text box row is also the text it starts with:
// EachButtonStepsItsOwnDirection presses "+" without filling the box and expects "9" from this
// "8".
constexpr std::array<ControlRow, 4> controls{{
    {"Form1", ControlKind::Window, "Расчёт ЛН", {0, 0, 11000, 7000}},
    {"Sekchia", ControlKind::TextBox, "8", {3600, 1200, 735, 285}, "Frame1(0)"},
    {"Cmd_sec_plus", ControlKind::Button, "+", {4420, 1170, 255, 195}, "Frame1(0)"},
    {"Cmd_sec_minus", ControlKind::Button, "—", {4420, 1360, 255, 195}, "Frame1(0)"},
}};

// Looked up at compile time in the same table the window is built from; names taken from another
// table need not match this window's controls.
constexpr ControlName Sekchia = name_in(controls, "Sekchia");
constexpr ControlName Cmd_sec_plus = name_in(controls, "Cmd_sec_plus");
constexpr ControlName Cmd_sec_minus = name_in(controls, "Cmd_sec_minus");

// A window with the two section bounds as its variables; the box's Change
// only counts.
class StepWindow : public CalculatorWindow {
  public:
    // The base and the member initialisers are done before the body runs, so connect finds a ready
    // form and bounds that already hold 8 and 50.
    StepWindow(char separator, MessageBox &box) : CalculatorWindow(controls, separator, box) {
        connect();
    }
    // Copies the bounds but lets changes start again from 0. connect runs again so that the
    // exposed names and the Change handler refer to this window's own members and not to those of
    // other.
    StepWindow(const StepWindow &other, MessageBox &box)
        : CalculatorWindow(other, box), lower(other.lower), upper(other.upper) {
        connect();
    }
    void activate() override {}
    // Keeps the derived type when the window is copied through its base, and gives the copy the
    // caller's message box. The caller owns the result.
    std::unique_ptr<CalculatorWindow> copy(MessageBox &box) const override {
        return std::unique_ptr<CalculatorWindow>(new StepWindow(*this, box));
    }
    // Hands out addresses of members and a lambda holding this, so the object must stay where it
    // was constructed for as long as its form is in use.
    void connect() {
        expose("UpDown_sec_Min", &lower);
        expose("UpDown_sec_Max", &upper);
        form().on_change(Sekchia, [this] { ++changes; });
    }

    // Equal to the box's starting "8", so a fresh window already stands on its lower bound; the
    // two-button test relies on this for its last press.
    std::int16_t lower = 8;
    std::int16_t upper = 50;
    int changes = 0;
};

// written means a new text, one Change and no message. The other two mean an untouched box, no
// Change and exactly one message, told apart by its icon.
enum class Expect { written, bound_message, range_warning };

struct StepCase {
    std::string_view name;
    std::string_view box;
    StepDirection direction;
    int step;
    // The single bound for the row's direction, a lower one for down and an upper one for up; the
    // opposite bound is not passed at all.
    std::int16_t bound;
    std::string_view result; // the box afterwards
    Expect expect;
    // Where the system's separator changes the box afterwards: on ",".
    std::string_view result_on_comma = {};
};

using D = StepDirection;

// Rounding comes after the step: "2.5" up is 3.5 and gives 4, down is 1.5 and gives 2, while
// rounding first would give 3 and 1. Text without a leading number counts as 0, so "<1006" up by
// 100 gives 100. A result outside 16 bits warns even on the bound: 32767 + 1 is 32768, so that row
// expects the warning and not the bound message.
constexpr auto step_cases = std::to_array<StepCase>({
    {"down_at_lower_bound", "3", D::down, 1, 3, "3", Expect::bound_message},
    {"up_at_upper_bound", "32", D::up, 1, 32, "32", Expect::bound_message},
    {"down_onto_lower_bound", "4", D::down, 1, 3, "3", Expect::written},
    {"up_onto_upper_bound", "31", D::up, 1, 32, "32", Expect::written},
    {"up_below_lower_checks_upper_only", "1", D::up, 1, 32, "2", Expect::written},
    {"down_above_upper_checks_lower_only", "60", D::down, 1, 3, "59", Expect::written},
    {"down_below_lower", "1", D::down, 1, 3, "1", Expect::bound_message},
    {"up_half_to_even", "2.5", D::up, 1, 32, "4", Expect::written},
    {"down_half_to_even", "2.5", D::down, 1, 1, "2", Expect::written},
    // A typed "," is the decimal sign on a "," system, and ends the number
    // on a "." one; a no-break space is a blank on both.
    {"typed_comma", "5,7", D::up, 1, 32, "6", Expect::written, "7"},
    {"typed_comma_and_point", "1,7.5", D::up, 1, 32, "2", Expect::written, "3"},
    {"no_break_space_inside", "1\u00A02", D::up, 1, 32, "13", Expect::written},
    {"narrow_no_break_space_inside", "1\u202F2", D::down, 1, 3, "11", Expect::written},
    {"blank_inside", "1 2", D::up, 1, 32, "13", Expect::written},
    {"no_number_up", "", D::up, 1, 32, "1", Expect::written},
    {"no_number_down", "", D::down, 1, 3, "", Expect::bound_message},
    {"hint_up_by_100", "<1006", D::up, 100, 5000, "100", Expect::written},
    {"length_does_not_snap", "850", D::up, 100, 5000, "950", Expect::written},
    {"length_at_lower_bound", "800", D::down, 100, 800, "800", Expect::bound_message},
    {"length_onto_lower_bound", "900", D::down, 100, 800, "800", Expect::written},
    {"negative_bound_signed", "0", D::down, 1, -5, "-1", Expect::written},
    {"down_to_smallest", "-32767", D::down, 1, -32768, "-32768", Expect::written},
    {"box_of_40000_up", "40000", D::up, 1, 32, "40000", Expect::range_warning},
    {"box_of_40000_down", "40000", D::down, 1, 3, "40000", Expect::range_warning},
    {"step_past_largest", "32767", D::up, 1, 32767, "32767", Expect::range_warning},
});

class StepBox : public testing::TestWithParam<std::tuple<StepCase, char>> {};

TEST_P(StepBox, StepsWithinTheButtonsOwnBound) {
    const auto &[c, separator] = GetParam();
    RecordingBox box;
    StepWindow window(separator, box);
    window.form().set_text(Sekchia, c.box);
    // Filling the box may run its Change too, so the count restarts here and holds only what
    // step_box causes.
    window.changes = 0;

    step_box(window, Sekchia, c.direction, c.step, c.bound, "Граница", "Ограничение");

    // An empty result_on_comma means that both separators give the same text, so a row cannot use
    // it to expect an empty box on "," alone.
    EXPECT_EQ(window.form().text(Sekchia),
              separator == ',' && !c.result_on_comma.empty() ? c.result_on_comma : c.result);
    switch (c.expect) {
    case Expect::written:
        EXPECT_TRUE(box.shown.empty());
        EXPECT_EQ(window.changes, 1) << "writing the box runs its Change once";
        break;
    case Expect::bound_message:
        // Comparing the whole vector also fails if the message is shown twice.
        EXPECT_EQ(box.shown, (std::vector<Shown>{{"Граница", information_icon, "Ограничение"}}));
        EXPECT_EQ(window.changes, 0);
        break;
    case Expect::range_warning:
        // ASSERT leaves the test here when the count is wrong, since the lines below index the
        // first element.
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].code, warning_icon);
        EXPECT_EQ(box.shown[0].title, input_error_title);
        EXPECT_EQ(window.changes, 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StepBox,
                         testing::Combine(testing::ValuesIn(step_cases),
                                          testing::ValuesIn(unit::separators)),
                         [](const testing::TestParamInfo<std::tuple<StepCase, char>> &info) {
                             // The parameter is a tuple, so the name is built here. The suffix
                             // keeps the two runs of a row apart, as test names must be unique:
                             // "blank_inside_comma" and "blank_inside_point".
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == ',' ? "_comma" : "_point");
                         });

// The installed buttons: the message is built from the bound read at the
// press.
struct ButtonCase {
    std::string_view name;
    StepperRow<StepWindow> stepper;
    std::string_view box;
    std::string_view message;
};

// With the flag true the message is the text, the bound and the suffix joined: "Длина не может
// быть меньше ", 12 and "мм." give "Длина не может быть меньше 12мм.". With false the text is
// shown as it stands. A null member pointer makes the fixed number after it the bound, as with 500
// and 2200.
constexpr auto button_cases = std::to_array<ButtonCase>({
    {"sections_lower",
     {Cmd_sec_minus, Sekchia, D::down, 1, &StepWindow::lower, 0, "Секций не может быть меньше ",
      true, "", "Ограничение по секциям прибора ЛН"},
     "12",
     "Секций не может быть меньше 12"},
    {"sections_upper",
     {Cmd_sec_plus, Sekchia, D::up, 1, &StepWindow::upper, 0, "Секций не может быть больше ", true,
      "", "Ограничение по секциям прибора ЛН"},
     "40",
     "Секций не может быть больше 40"},
    {"length_with_unit_suffix",
     {Cmd_sec_minus, Sekchia, D::down, 100, &StepWindow::lower, 0, "Длина не может быть меньше ",
      true, "мм.", "Ограничение по длине прибора"},
     "12",
     "Длина не может быть меньше 12мм."},
    {"fixed_bound_without_unit",
     {Cmd_sec_minus, Sekchia, D::down, 100, nullptr, 500, "Длина не может быть меньше 500", false,
      "", "Ограничение по длине прибора"},
     "500",
     "Длина не может быть меньше 500"},
    {"fixed_bound_with_unit",
     {Cmd_sec_plus, Sekchia, D::up, 100, nullptr, 2200, "Длина не может быть больше 2200 мм.",
      false, "", "Ограничение по длине прибора"},
     "2200",
     "Длина не может быть больше 2200 мм."},
});

class StepperButton : public testing::TestWithParam<ButtonCase> {};

// Every row fills the box with the bound itself, so the press must be refused, whatever the step.
TEST_P(StepperButton, NamesTheBoundInItsMessage) {
    const ButtonCase &c = GetParam();
    RecordingBox box;
    StepWindow window(',', box);
    install_steppers(window, std::array{c.stepper});
    // The bounds change after installing: the press reads them afresh.
    window.lower = 12;
    // A bound kept from installing would still be 50 and let 40 go up to 41; likewise the old
    // lower bound 8 would let 12 go down to 11.
    window.upper = 40;
    window.form().set_text(Sekchia, c.box);

    window.form().click(c.stepper.button);

    EXPECT_EQ(window.form().text(Sekchia), c.box);
    EXPECT_EQ(box.shown, (std::vector<Shown>{{std::string(c.message), information_icon,
                                              std::string(c.stepper.title)}}));
}

INSTANTIATE_TEST_SUITE_P(Rows, StepperButton, testing::ValuesIn(button_cases), unit::CaseName{});

TEST(StepperButtons, EachButtonStepsItsOwnDirection) {
    RecordingBox box;
    StepWindow window(',', box);
    // Both rows share one box but differ in direction and bound, so a mix-up of the two buttons
    // shows in the text or in the message.
    const std::array<StepperRow<StepWindow>, 2> steppers{{
        {Cmd_sec_minus, Sekchia, D::down, 1, &StepWindow::lower, 0, "меньше ", true, "", "Т"},
        {Cmd_sec_plus, Sekchia, D::up, 1, &StepWindow::upper, 0, "больше ", true, "", "Т"},
    }};
    install_steppers(window, steppers);
    window.form().click(Cmd_sec_plus);
    EXPECT_EQ(window.form().text(Sekchia), "9");
    window.form().click(Cmd_sec_minus);
    // The first press takes 9 down to 8, which is the lower bound; the second is refused and
    // leaves the one message expected below.
    window.form().click(Cmd_sec_minus);
    EXPECT_EQ(window.form().text(Sekchia), "8");
    EXPECT_EQ(box.shown, (std::vector<Shown>{{"меньше 8", information_icon, "Т"}}));
}

TEST(WindowMessage, WithoutATitleShowsTheWindowCaption) {
    RecordingBox box;
    StepWindow window('.', box);
    // No title is given, so the caption of the Form1 row must appear as the title; the second call
    // shows that a given title replaces it.
    window.message("Текст", no_icon);
    window.message("Текст", warning_icon, "Свой");
    EXPECT_EQ(box.shown, (std::vector<Shown>{{"Текст", no_icon, "Расчёт ЛН"},
                                             {"Текст", warning_icon, "Свой"}}));
}

} // namespace
