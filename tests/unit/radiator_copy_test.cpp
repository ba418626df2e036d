// The copy of a sectional-radiator window: pressed with other
// temperatures, it leaves the original as it was and gives what the
// original gives when typed the same way; and what a press tells the
// calculation sheet it used.
#include "case_name.h"
#include "lidorna_calc_window.h"
#include "ln_calc_v2_window.h"
#include "ln_calc_window.h"
#include "radiator_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace calc;

// Each box shown, as code, title and text.
class RecordingBox : public MessageBox {
  public:
    void show(const std::string &text, int code, const std::string &title) override {
        shown.push_back(std::to_string(code) + " \"" + title + "\" " + text);
    }
    std::vector<std::string> shown;
};

// Everything of a control that a handler can change.
struct ControlState {
    std::string name;
    std::string text;
    std::vector<std::string> entries;
    int index;
    bool visible;
    bool operator==(const ControlState &) const = default;
};

struct WindowState {
    std::vector<ControlState> controls;
    std::vector<std::pair<std::string, VariableValue>> variables;
    bool operator==(const WindowState &) const = default;
};

WindowState state_of(const CalculatorWindow &window) {
    WindowState s;
    for (const Control &c : window.form().controls())
        s.controls.push_back({c.name, c.text, c.entries, c.index, c.visible});
    for (std::string_view name : window.variable_names())
        s.variables.emplace_back(std::string(name), *window.variable(name));
    return s;
}

using Factory = std::unique_ptr<CalculatorWindow> (*)(char, MessageBox &);

// A user's step before the copy: an entry picked in a list, or a text typed.
struct Step {
    ControlName control;
    std::string_view text;
    bool pick;
};

void run(CalculatorWindow &window, const Step &step) {
    Form &f = window.form();
    if (!step.pick) {
        f.set_text(step.control, step.text);
        return;
    }
    const std::vector<std::string> &entries = f.at(step.control).entries;
    const auto it = std::find(entries.begin(), entries.end(), step.text);
    ASSERT_NE(it, entries.end()) << step.text;
    f.choose_index(step.control, static_cast<int>(it - entries.begin()));
}

void press_at(CalculatorWindow &window, std::string_view inlet, std::string_view outlet) {
    window.form().set_text(ctl::TxtTemp_max, inlet);
    window.form().set_text(ctl::TxtTemp_min, outlet);
    window.form().click(ctl::cmdRaschet);
}

constexpr Step search{radiator_ctl::Combo3, "по заданной теплоотдаче", true};

struct CopyCase {
    std::string_view name;
    Factory make;
    char separator;
    std::vector<Step> steps;
    // What the first press, at 90/70/20 °C, tells it used: in the search the
    // required output as typed, the exponent, in the search the rated
    // output, the section factor and the nominal output.
    std::vector<std::string_view> used;
    std::vector<ControlName> lines;
    std::size_t copy_messages; // the boxes the copy's press shows
};

// The copies are pressed at 55/45 °C: the ЛН search then reaches no
// section count, and the copy shows the not-found notice.
const auto copy_cases = std::to_array<CopyCase>({
    {"ln_calc_output",
     ln::make_ln_calc,
     ',',
     {},
     {"1,25", "1", "216"},
     {ctl::Label5, radiator_ctl::Label8},
     0},
    {"ln_calc_search",
     ln::make_ln_calc,
     ',',
     {search, {radiator_ctl::Sekchia, "1000", false}},
     {"1000", "1,25", "1328,407", "0,97", "1350"},
     {ctl::Label5},
     1},
    {"ln_calc_v2_output", ln::make_ln_calc_v2, '.', {}, {"1.25", "1", "216"}, {ctl::Label5}, 0},
    {"lidorna_calc_output",
     lidorna::make_lidorna_calc,
     ',',
     {},
     {"1,25", "1,02", "127,5"},
     {ctl::Label5, radiator_ctl::Label8},
     0},
    {"lidorna_calc_search",
     lidorna::make_lidorna_calc,
     '.',
     {{radiator_ctl::Combo1, "500", true}, search, {radiator_ctl::Sekchia, "1000", false}},
     {"1000", "1.25", "1328.407", "1", "1428"},
     {ctl::Label5},
     0},
});

void PrintTo(const CopyCase &c, std::ostream *os) {
    *os << c.name;
}

std::vector<std::string_view> names_of(const std::vector<ControlName> &lines) {
    std::vector<std::string_view> names;
    for (const ControlName &line : lines)
        names.push_back(line.view());
    return names;
}

class RadiatorCopy : public testing::TestWithParam<CopyCase> {
  protected:
    void SetUp() override {
        const CopyCase &c = GetParam();
        window = c.make(c.separator, box);
        window->activate();
        for (const Step &step : c.steps)
            run(*window, step);
        press_at(*window, "90", "70");
    }

    RecordingBox box;
    std::unique_ptr<CalculatorWindow> window;
};

std::vector<std::string_view> values_of(const CalculationRecord &record) {
    std::vector<std::string_view> values;
    for (const SheetEntry &e : record.used)
        values.push_back(e.value);
    return values;
}

TEST_P(RadiatorCopy, TellsTheSheetWhatThePressUsed) {
    const auto record = window->last_calculation();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(values_of(*record), GetParam().used);
    EXPECT_EQ(names_of(record->lines), names_of(GetParam().lines));
    ASSERT_NE(window->last_press(), nullptr);
    EXPECT_EQ(state_of(*window->last_press()), state_of(*window));
}

TEST_P(RadiatorCopy, PressedWithOtherTemperaturesLeavesTheOriginal) {
    const WindowState before = state_of(*window);
    const std::size_t shown_before = box.shown.size();
    const auto calculation_before = window->last_calculation();
    const CalculatorWindow *kept_before = window->last_press();

    RecordingBox copy_box;
    const std::unique_ptr<CalculatorWindow> copy = window->copy(copy_box);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(state_of(*copy), before);
    press_at(*copy, "55", "45");
    EXPECT_EQ(copy_box.shown.size(), GetParam().copy_messages);

    EXPECT_EQ(state_of(*window), before);
    EXPECT_EQ(box.shown.size(), shown_before);
    EXPECT_EQ(window->last_press(), kept_before);
    EXPECT_EQ(values_of(*window->last_calculation()), values_of(*calculation_before));

    // The original typed and pressed the same way gives the copy's texts,
    // variables, messages and sheet data.
    press_at(*window, "55", "45");
    EXPECT_NE(state_of(*window), before);
    EXPECT_EQ(state_of(*copy), state_of(*window));
    const std::vector<std::string> original_shown(
        box.shown.begin() + static_cast<long>(shown_before), box.shown.end());
    EXPECT_EQ(copy_box.shown, original_shown);
    const auto copy_calculation = copy->last_calculation();
    const auto original_calculation = window->last_calculation();
    ASSERT_TRUE(copy_calculation && original_calculation);
    EXPECT_EQ(values_of(*copy_calculation), values_of(*original_calculation));
    EXPECT_EQ(names_of(copy_calculation->lines), names_of(original_calculation->lines));
}

INSTANTIATE_TEST_SUITE_P(Programs, RadiatorCopy, testing::ValuesIn(copy_cases), unit::CaseName{});

} // namespace
