// Whatever a user types, picks or presses, in any order, a window never
// ends the program and never shows an infinity, a NaN or a wrapped number:
// every number it writes into its result, flow and head lines is a plain
// decimal number. A long fixed-seed walk of random actions over each
// window, with inputs chosen at the edges of what the formulas take.
#include "case_name.h"
#include "lidorna_calc_window.h"
#include "ln_calc_v2_window.h"
#include "ln_calc_window.h"
#include "melot_calc_window.h"
#include "number_text.h"
#include "tilvar_calc_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

class CountingBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override { ++shown; }
    int shown = 0;
};

using Factory = std::unique_ptr<calc::CalculatorWindow> (*)(char, calc::MessageBox &);

struct Program {
    std::string_view name;
    Factory make;
    char separator;
    bool radiator = true; // its output formula takes the coolant flow too
};

void PrintTo(const Program &p, std::ostream *os) {
    *os << p.name;
}

constexpr std::array<Program, 10> programs{{
    {"ln_calc_comma", &ln::make_ln_calc, ','},
    {"ln_calc_point", &ln::make_ln_calc, '.'},
    {"ln_calc_v2_comma", &ln::make_ln_calc_v2, ','},
    {"ln_calc_v2_point", &ln::make_ln_calc_v2, '.'},
    {"lidorna_calc_comma", &lidorna::make_lidorna_calc, ','},
    {"lidorna_calc_point", &lidorna::make_lidorna_calc, '.'},
    {"melot_calc_comma", &melot::make_melot_calc, ',', false},
    {"melot_calc_point", &melot::make_melot_calc, '.', false},
    {"tilvar_calc_comma", &tilvar::make_tilvar_calc, ',', false},
    {"tilvar_calc_point", &tilvar::make_tilvar_calc, '.', false},
}};

constexpr std::array<std::string_view, 34> typed{
    "",       "0",       "-1",       "1",      "2",     "5",     "8",      "90",     "70",
    "20",     "100",     "750",      "2.5",    "1E39",  "1E400", "-1E400", "1e-320", "40000",
    "-40000", "32767.5", "-32768.5", "&HFFFF", "&O777", "<1006", "9 0",    "90,5",   "abc",
    "1D5",    ".",       "+",        "-1300",  "1300",  "inf",   "nan"};

// Temperatures at and around the limits: equal, reversed, a head of 0.
constexpr std::array<std::string_view, 9> temperatures{"90",  "70", "70",   "20", "80",
                                                       "-10", "",   "1E39", "abc"};

// A number as the number-text rules write it, in either separator.
const std::regex plain_number(R"(-?([0-9]+)?([.,][0-9]+)?(E[+-][0-9]+)?)");
const std::regex flow_number(R"(-?[0-9]*[.,][0-9]{2})");

// The text after the last "=" and before the unit of a result or flow line.
std::string number_in(const std::string &line, std::string_view unit) {
    const auto equals = line.rfind('=');
    if (equals == std::string::npos || line.size() < unit.size() ||
        line.compare(line.size() - unit.size(), unit.size(), unit) != 0)
        return {};
    return line.substr(equals + 1, line.size() - unit.size() - equals - 1);
}

void expect_plain_lines(const calc::CalculatorWindow &window) {
    const calc::Form &form = window.form();
    const std::string &result = form.text("Label5");
    if (result != "Теплоотдача прибора") {
        const std::string number = number_in(result, " вт.");
        EXPECT_FALSE(number.empty()) << result;
        EXPECT_TRUE(std::regex_match(number, plain_number)) << result;
    }
    if (const calc::Control *flow = form.find("Label8");
        flow && flow->text != "Расход теплоносителя") {
        EXPECT_TRUE(std::regex_match(number_in(flow->text, " л/час."), flow_number)) << flow->text;
    }
    const std::string &head = form.text("Lbl_Delta_T");
    if (head != "T=") {
        const std::string number = number_in(head, " °C");
        EXPECT_TRUE(std::regex_match(number, plain_number)) << head;
    }
    if (const auto q = window.variable("Q_rasch007")) {
        EXPECT_TRUE(std::isfinite(std::get<float>(*q)));
    }
}

// A result line is written only for temperatures the formulas take: a head
// not below 0, and for a radiator the inlet above the outlet.
void press(calc::CalculatorWindow &window, bool radiator) {
    calc::Form &form = window.form();
    const std::string before = form.text("Label5");
    form.click("cmdRaschet");
    if (form.text("Label5") == before)
        return;
    const double inlet = calc::read_number(form.text("TxtTemp_max"));
    const double outlet = calc::read_number(form.text("TxtTemp_min"));
    const double air = calc::read_number(form.text("TxtTemp_voz"));
    if (radiator) {
        EXPECT_GT(inlet, outlet) << form.text("Label5");
    }
    EXPECT_GE((inlet + outlet) / 2 - air, 0) << form.text("Label5");
}

class WindowRobustness : public testing::TestWithParam<Program> {};

TEST_P(WindowRobustness, RandomActionsNeverShowGarbage) {
    CountingBox boxes;
    auto window = GetParam().make(GetParam().separator, boxes);
    window->activate();
    calc::Form &form = window->form();
    std::vector<const calc::Control *> inputs, lists, buttons;
    for (const calc::Control &c : form.controls()) {
        if (c.kind == calc::ControlKind::TextBox || c.kind == calc::ControlKind::ComboBox)
            inputs.push_back(&c);
        if (c.kind == calc::ControlKind::ComboBox)
            lists.push_back(&c);
        if (c.kind == calc::ControlKind::Button || c.kind == calc::ControlKind::CheckBox)
            buttons.push_back(&c);
    }
    std::mt19937 random(20261222);
    auto any = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int step = 0; step < 4000; ++step) {
        switch (any(4)) {
        case 0: {
            const calc::Control *list = lists[any(lists.size())];
            if (!list->entries.empty())
                form.choose_index(list->name, static_cast<int>(any(list->entries.size())));
            break;
        }
        case 1: {
            const std::string &name = inputs[any(inputs.size())]->name;
            const bool temperature = name.starts_with("TxtTemp");
            form.set_text(name, temperature ? temperatures[any(temperatures.size())]
                                            : typed[any(typed.size())]);
            break;
        }
        case 2:
            if (const calc::Control *button = buttons[any(buttons.size())]; button->visible)
                form.click(button->name);
            break;
        default:
            press(*window, GetParam().radiator);
        }
        expect_plain_lines(*window);
        if (HasFailure())
            FAIL() << "after step " << step;
    }
    EXPECT_GT(boxes.shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowRobustness, testing::ValuesIn(programs), unit::CaseName{});

} // namespace
