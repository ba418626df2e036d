// The convector windows as the calculation sheet and the regimes use them:
// a copy pressed with other temperatures leaves the original's texts,
// lists and variables as they were and gives what the original gives when
// typed the same way, message boxes included; the window kept after a
// press is the window as it stood; and what the last press used.
#include "case_name.h"
#include "melot_calc_window.h"
#include "tilvar_calc_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using Factory = std::unique_ptr<calc::CalculatorWindow> (*)(char, calc::MessageBox &);

// Takes the place of a real message box: nothing waits for a person, and each message is kept for
// comparison.
class RecordingBox : public calc::MessageBox {
  public:
    // Code, title and text go into one line, so comparing two lists compares all three and their
    // order.
    void show(const std::string &text, int code, const std::string &title) override {
        shown.push_back(std::to_string(code) + " \"" + title + "\" " + text);
    }
    std::vector<std::string> shown;
};

// What a person does, by the names of the window's table.
struct Step {
    // Decides how text is read: as an entry to look up, as the new content of a field, or not at
    // all for a click.
    enum class Kind { pick, type, click } kind;
    std::string_view control;
    std::string_view text = {};
};

constexpr Step pick(std::string_view list, std::string_view entry) {
    return {Step::Kind::pick, list, entry};
}
constexpr Step type(std::string_view box, std::string_view text) {
    return {Step::Kind::type, box, text};
}
constexpr Step click(std::string_view control) {
    return {Step::Kind::click, control};
}

// Performs one step through the form. It returns void because ASSERT needs that; a failed ASSERT
// leaves only this function, so the calling test still goes on to its next step.
void run(calc::CalculatorWindow &window, const Step &step) {
    calc::Form &form = window.form();
    // The form works with its own names, so the step's text is looked up first; a misspelt control
    // fails here.
    const auto name = form.name_of(step.control);
    ASSERT_TRUE(name) << step.control;
    if (step.kind == Step::Kind::type) {
        form.set_text(*name, step.text);
    } else if (step.kind == Step::Kind::click) {
        form.click(*name);
    } else {
        // The entries are read as they stand now, so an earlier pick that refills the list has
        // already taken effect.
        const auto &entries = form.at(*name).entries;
        // The entry must match in full; the position found is what the form is given.
        const auto entry = std::find(entries.begin(), entries.end(), step.text);
        ASSERT_NE(entry, entries.end()) << step.control << " " << step.text;
        form.choose_index(*name, static_cast<int>(entry - entries.begin()));
    }
}

// Every control's text, entries, choice, tick and visibility, and every
// variable, as lines.
struct Snapshot {
    std::vector<std::string> controls;
    std::vector<std::string> variables;
    bool operator==(const Snapshot &) const = default;
};

// Found by googletest through the type's namespace; prints one control or variable a line so that
// a mismatch can be located.
void PrintTo(const Snapshot &s, std::ostream *os) {
    for (const std::string &line : s.controls)
        *os << "\n  " << line;
    for (const std::string &line : s.variables)
        *os << "\n  " << line;
}

// Visitor for the variable's variant: a string is taken as it is, and any other type must be one
// std::to_string accepts.
struct ValueText {
    std::string operator()(const std::string &s) const { return s; }
    template <class T> std::string operator()(T x) const { return std::to_string(x); }
};

Snapshot snapshot(const calc::CalculatorWindow &window) {
    Snapshot s;
    for (const calc::Control &c : window.form().controls()) {
        // The chosen index is kept beside the text, since a field can show the same text with a
        // different choice behind it.
        std::string line = c.name + ": " + c.text + " [" + std::to_string(c.index) + "]";
        for (const std::string &entry : c.entries)
            line += " | " + entry;
        line += c.ticked ? " ticked" : "";
        line += c.visible ? "" : " hidden";
        s.controls.push_back(line);
    }
    // The names come from the window itself, so looking each one up is expected to succeed and the
    // result is dereferenced directly.
    for (std::string_view name : window.variable_names())
        s.variables.push_back(std::string(name) + " = " +
                              std::visit(ValueText{}, *window.variable(name)));
    return s;
}

// A program, what is done in its window before it is copied, and the
// coolant temperatures typed into the copy before its press.
struct CopyCase {
    std::string_view name;
    // Makes the window for a separator and a message box, so both programs run through the same
    // test.
    Factory make;
    char separator;
    // Done in the original only; the copy has to inherit the outcome.
    std::vector<Step> before;
    std::string_view inlet;
    std::string_view outlet;
};

void PrintTo(const CopyCase &c, std::ostream *os) {
    *os << c.name;
}

// Has to equal the entry of Combo3 letter for letter, as run looks it up by its full text.
constexpr std::string_view search = "по заданной теплоотдаче";

// The size is written out: a row more needs a larger number, and a number too large would add
// empty rows with a null factory. The rows cover both directions, both separators, searches that
// find nothing and refused input, such as the length 40000, above the int16 maximum of 32767.
const std::array<CopyCase, 8> copy_cases{{
    {"melot_output", melot::make_melot_calc, ',', {type("Sekchia", "1500")}, "80", "60"},
    {"melot_search_point",
     melot::make_melot_calc,
     '.',
     {pick("Combo3", search), type("Text1", "1000")},
     "75",
     "65"},
    {"melot_fans_fixed_lengths",
     melot::make_melot_calc,
     ',',
     {pick("Combo2", "Мелот В"), pick("Combo10", "1800")},
     "55",
     "45"},
    {"melot_search_not_found",
     melot::make_melot_calc,
     ',',
     {pick("Combo3", search), type("Text1", "1600")},
     "45",
     "35"},
    {"melot_refused_head", melot::make_melot_calc, ',', {}, "30", "-20"},
    {"tilvar_output", tilvar::make_tilvar_calc, ',', {pick("Combo2", "Тильвар плюс")}, "70", "55"},
    {"tilvar_search_not_found_point",
     tilvar::make_tilvar_calc,
     '.',
     {pick("Combo3", search), type("Text1", "1500")},
     "55",
     "45"},
    {"tilvar_refused_length",
     tilvar::make_tilvar_calc,
     ',',
     {type("Sekchia", "40000")},
     "80",
     "60"},
}};

class CopyPressed : public testing::TestWithParam<CopyCase> {};

// Presses the copy first and checks that the original did not move, then presses the original the
// same way and expects both to agree.
TEST_P(CopyPressed, LeavesTheOriginalAndGivesItsResult) {
    const CopyCase &c = GetParam();
    // Declared before the window, which is handed a reference to it, so that it is destroyed after
    // the window.
    RecordingBox original_box;
    const auto original = c.make(c.separator, original_box);
    original->activate();
    for (const Step &step : c.before)
        run(*original, step);
    const Snapshot before = snapshot(*original);
    // One list for both windows, so a difference in the outcome cannot come from different input.
    const std::vector<Step> press{type("TxtTemp_max", c.inlet), type("TxtTemp_min", c.outlet),
                                  click("cmdRaschet")};

    RecordingBox copy_box;
    // The copy gets its own box, which keeps its messages apart from the original's.
    const auto copy = original->copy(copy_box);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(snapshot(*copy), before);
    for (const Step &step : press)
        run(*copy, step);
    // Has to come before the original is pressed, as that changes it.
    EXPECT_EQ(snapshot(*original), before);
    // Also holds for the preparing steps: typing the length 40000 must show nothing until the
    // press.
    EXPECT_TRUE(original_box.shown.empty());
    // Neither the preparing steps nor the copy's press may count as a press of the original.
    EXPECT_EQ(original->last_press(), nullptr);

    for (const Step &step : press)
        run(*original, step);
    EXPECT_EQ(snapshot(*copy), snapshot(*original));
    EXPECT_EQ(copy_box.shown, original_box.shown);
    // Compares only whether a record exists; its content is checked by LastCalculation.
    EXPECT_EQ(copy->last_calculation().has_value(), original->last_calculation().has_value());
    // A press may leave no kept window; where there is one, it must equal the window as it stands
    // now.
    if (original->last_press()) {
        EXPECT_EQ(snapshot(*original->last_press()), snapshot(*original));
    }
}

INSTANTIATE_TEST_SUITE_P(Convectors, CopyPressed, testing::ValuesIn(copy_cases), unit::CaseName{});

// What the last press used, by the numbers of the catalogue rows at
// 90 / 70 / 20 °C: Мелот 200х80 at 800 mm, (60 / 70)^1.34; Тильвар
// computed with "Тильвар плюс 130х250 1то" at 500 mm, (60 / 70)^1.35.
struct RecordCase {
    std::string_view name;
    Factory make;
    std::vector<Step> steps;
    // Label and value as they are shown, in order; the decimal commas follow from the ',' every
    // window of this table is made with.
    std::vector<std::pair<std::string, std::string>> used;
    // The controls that hold the result: Label5 alone when computing an output, Label10 as well
    // after a search.
    std::vector<std::string_view> lines;
};

void PrintTo(const RecordCase &c, std::ostream *os) {
    *os << c.name;
}

// The base 60 / 70 comes from (90 + 70) / 2 - 20 = 60. In the Tilvar search 1235 × 0,8121231 is
// about 1003, enough for the 1000 asked for. In the refusal case the second press, with 100 in
// TxtTemp_voz, must leave the first press's record: 0,8414331 is (60 / 70)^1.12, still worked out
// with 20.
const std::array<RecordCase, 5> record_cases{{
    {"melot_output",
     melot::make_melot_calc,
     {click("cmdRaschet")},
     {{"Показатель степени", "1,34"},
      {"Температурный коэффициент", "0,8133759"},
      {"Коэффициент решётки", "1"},
      {"Вентиляторы", "выключены"},
      {"Длина кожуха, мм.", "800"},
      {"Номинальная теплоотдача прибора, вт.", "232"}},
     {"Label5"}},
    {"melot_search_with_oak",
     melot::make_melot_calc,
     {pick("Combo7", "Дуб"), pick("Combo8", "10"), pick("Combo3", search), type("Text1", "1000"),
      click("cmdRaschet")},
     {{"Требуемая теплоотдача прибора, вт.", "1000"},
      {"Показатель степени", "1,34"},
      {"Температурный коэффициент", "0,8133759"},
      {"Коэффициент решётки", "1,01"}, // "Дерево 10", gap 20
      {"Вентиляторы", "выключены"},
      {"Длина кожуха, мм.", "3100"}, // 1239 × F × 1.01 = 1017
      {"Номинальная теплоотдача прибора, вт.", "1239"}},
     {"Label5", "Label10"}},
    {"melot_fans_kept_after_a_refusal",
     melot::make_melot_calc,
     {pick("Combo2", "Мелот В"), click("cmdRaschet"), type("TxtTemp_voz", "100"),
      click("cmdRaschet")},
     {{"Показатель степени", "1,12"},
      {"Температурный коэффициент", "0,8414331"},
      {"Коэффициент решётки", "1"},
      {"Вентиляторы", "включены"},
      {"Длина кожуха, мм.", "630"},
      {"Номинальная теплоотдача прибора, вт.", "890"}},
     {"Label5"}},
    {"tilvar_output",
     tilvar::make_tilvar_calc,
     {click("cmdRaschet")},
     {{"Показатель степени", "1,35"},
      {"Температурный коэффициент", "0,8121231"},
      {"Длина кожуха, мм.", "500"},
      {"Номинальная теплоотдача прибора, вт.", "285"}},
     {"Label5"}},
    {"tilvar_search",
     tilvar::make_tilvar_calc,
     {pick("Combo3", search), type("Text1", "1000"), click("cmdRaschet")},
     {{"Требуемая теплоотдача прибора, вт.", "1000"},
      {"Показатель степени", "1,35"},
      {"Температурный коэффициент", "0,8121231"},
      {"Длина кожуха, мм.", "1500"},
      {"Номинальная теплоотдача прибора, вт.", "1235"}},
     {"Label5", "Label10"}},
}};

class LastCalculation : public testing::TestWithParam<RecordCase> {};

TEST_P(LastCalculation, TellsWhatThePressUsed) {
    const RecordCase &c = GetParam();
    RecordingBox box;
    const auto window = c.make(',', box);
    window->activate();
    // Activating the window fills it but must not count as a calculation.
    EXPECT_FALSE(window->last_calculation());
    for (const Step &step : c.steps)
        run(*window, step);
    const auto record = window->last_calculation();
    // Stops the test when no record exists, because the record is dereferenced below.
    ASSERT_TRUE(record);
    // Copied into plain pairs, which can be compared and printed whole; a missing, extra or
    // reordered entry fails.
    std::vector<std::pair<std::string, std::string>> used;
    for (const calc::SheetEntry &entry : record->used)
        used.emplace_back(entry.what, entry.value);
    EXPECT_EQ(used, c.used);
    std::vector<std::string_view> lines;
    for (const calc::ControlName line : record->lines)
        lines.push_back(line.view());
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Convectors, LastCalculation, testing::ValuesIn(record_cases),
                         unit::CaseName{});

} // namespace
