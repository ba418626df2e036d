// Writing the calculation sheet and running the coolant regimes read the
// window and press only copies of it: every control's text, entries, chosen
// index, tick, visibility and place, every window-level variable and the
// kept last press are the same afterwards, and no message reaches the
// window's own box. Each row drives one program into a state through the
// scenario driver: as it opens, after a press, in the search direction
// after a press, after a press that warned.
#include "calculation_sheet.h"
#include "coolant_regimes.h"
#include "scenario.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
    const char *name;
    const char *scenario;
    bool gave_result; // a press gave a result, so the sheet has one
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.name;
}

constexpr Case cases[] = {
    {"ln_calc_opened", "open ln_calc ,\n", false},
    {"ln_calc_pressed", "open ln_calc ,\npick Combo1 750\nclick cmdRaschet\n", true},
    {"ln_calc_search",
     "open ln_calc .\npick Combo3 по заданной теплоотдаче\n"
     "type Sekchia 900\nclick cmdRaschet\n",
     true},
    {"ln_calc_v2_pressed", "open ln_calc_v2 .\nclick Cmd_tip_plus\nclick cmdRaschet\n", true},
    {"lidorna_calc_pressed", "open lidorna_calc ,\nclick cmdRaschet\n", true},
    {"lidorna_calc_search_not_found",
     "open lidorna_calc ,\npick Combo3 по заданной теплоотдаче\n"
     "type Sekchia 1100\nclick cmdRaschet\n",
     true},
    {"melot_calc_pressed", "open melot_calc ,\nclick cmdRaschet\n", true},
    {"melot_calc_fans", "open melot_calc .\npick Combo2 Мелот В\nclick cmdRaschet\n", true},
    {"melot_calc_search",
     "open melot_calc ,\npick Combo3 по заданной теплоотдаче\n"
     "type Text1 1000\nclick cmdRaschet\n",
     true},
    {"tilvar_calc_pressed", "open tilvar_calc .\nclick cmdRaschet\n", true},
    {"tilvar_calc_search",
     "open tilvar_calc ,\npick Combo3 по заданной теплоотдаче\n"
     "type Text1 1000\nclick cmdRaschet\n",
     true},
    {"tilvar_calc_warm_room",
     "open tilvar_calc ,\nclick cmdRaschet\ntype TxtTemp_voz 90\n"
     "click cmdRaschet\n",
     true},
};

// Everything of the window a person or a handler can see, one line a
// control or variable.
std::vector<std::string> state_of(const calc::CalculatorWindow &window) {
    std::vector<std::string> state;
    for (const calc::Control &c : window.form().controls()) {
        std::ostringstream line;
        line << c.name << " text=" << c.text << " index=" << c.index << " ticked=" << c.ticked
             << " visible=" << c.visible << " place=" << c.place.left << ',' << c.place.top << ','
             << c.place.width << ',' << c.place.height << " entries=";
        for (const std::string &entry : c.entries)
            line << entry << '|';
        state.push_back(line.str());
    }
    for (const std::string_view name : window.variable_names()) {
        std::ostringstream line;
        line << name << " = ";
        std::visit([&](const auto &value) { line << value; }, *window.variable(name));
        state.push_back(line.str());
    }
    return state;
}

class SheetLeavesWindow : public testing::TestWithParam<Case> {};

TEST_P(SheetLeavesWindow, AsItWas) {
    std::ostringstream printed, errors;
    PrintedMessageBox box(printed);
    std::unique_ptr<calc::CalculatorWindow> window;
    const WindowOpener open = [&](programs::WindowFactory make, char separator) {
        window = make(separator, box);
        window->activate();
        return window.get();
    };
    std::istringstream scenario(GetParam().scenario);
    ASSERT_EQ(run_scenario(scenario, printed, errors, open), 0) << errors.str();

    const std::vector<std::string> before = state_of(*window);
    const calc::CalculatorWindow *pressed = window->last_press();
    const std::vector<std::string> pressed_before =
        pressed ? state_of(*pressed) : std::vector<std::string>{};
    const std::string printed_before = printed.str();

    const calc::Sheet sheet = calc::calculation_sheet(*window);
    const auto regimes = calc::results_at_regimes(*window);
    EXPECT_EQ(regimes.size(), calc::coolant_regimes.size());
    ASSERT_EQ(pressed != nullptr, GetParam().gave_result);
    // The sheet has more than its caption and its note once a press gave a
    // result.
    EXPECT_EQ(sheet.size() > 2, GetParam().gave_result);

    EXPECT_EQ(state_of(*window), before);
    EXPECT_EQ(window->last_press(), pressed);
    if (pressed) {
        EXPECT_EQ(state_of(*pressed), pressed_before);
    }
    EXPECT_EQ(printed.str(), printed_before);
}

INSTANTIATE_TEST_SUITE_P(Programs, SheetLeavesWindow, testing::ValuesIn(cases), unit::CaseName{});

// The two forms of one sheet: an entry as "what: value", a result line as
// it is; in the table the same texts with <, >, & and " escaped. A regime
// whose press showed messages carries them in brackets, a line feed as a
// blank.
TEST(SheetForms, TextLinesAndHtmlTable) {
    using Kind = calc::SheetLine::Kind;
    const calc::RegimeResult warned{calc::coolant_regimes[5],
                                    "20",
                                    "Теплоотдача прибора ЛН 1-500-0=0 вт.",
                                    {{48, "не найден.\nили"}, {64, "второе"}}};
    const calc::RegimeResult refused{calc::coolant_regimes[4], "20", "", {{48, "напор"}}};
    EXPECT_EQ(calc::regime_name(warned), "45/35/20");
    EXPECT_EQ(calc::regime_outcome(warned),
              "Теплоотдача прибора ЛН 1-500-0=0 вт. (не найден. или) (второе)");
    EXPECT_EQ(calc::regime_outcome(refused), "(напор)");

    calc::Sheet sheet{{Kind::title, {}, "Расчёт \"A\" & B"},
                      {Kind::entry, "Требуемая теплоотдача", "<1015"},
                      {Kind::result, {}, "Теплоотдача прибора ЛН 1-300-8=164 вт."}};
    const calc::Sheet regimes = calc::regimes_sheet({warned});
    sheet.insert(sheet.end(), regimes.begin(), regimes.end());

    const std::vector<std::string> lines = {
        "Расчёт \"A\" & B",
        "Требуемая теплоотдача: <1015",
        "Теплоотдача прибора ЛН 1-300-8=164 вт.",
        "Теплоотдача при других температурах теплоносителя (вход/выход/воздух, °С)",
        "45/35/20: Теплоотдача прибора ЛН 1-500-0=0 вт. (не найден. или) (второе)",
    };
    EXPECT_EQ(calc::sheet_text_lines(sheet), lines);
    EXPECT_EQ(calc::sheet_text(sheet), lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" +
                                           lines[3] + "\n" + lines[4] + "\n");

    const std::string html = calc::sheet_html(sheet);
    for (const char *row : {
             "<tr><th colspan=\"2\" align=\"left\">Расчёт &quot;A&quot; &amp; B</th></tr>",
             "<tr><td>Требуемая теплоотдача</td><td>&lt;1015</td></tr>",
             "<tr><td colspan=\"2\"><b>Теплоотдача прибора ЛН 1-300-8=164 вт.</b></td></tr>",
             "<tr><td>45/35/20</td><td>Теплоотдача прибора ЛН 1-500-0=0 вт. (не найден. или) "
             "(второе)</td></tr>",
         })
        EXPECT_NE(html.find(row), std::string::npos) << row;
    EXPECT_EQ(html.rfind("<table", 0), 0u);
}

// A printed sheet is dated: the date, as a Russian desktop writes it in
// short, goes in as an entry right under the title and nowhere else; a
// sheet without a title gets it first.
TEST(SheetForms, PrintedSheetHasTheDateUnderItsTitle) {
    using Kind = calc::SheetLine::Kind;
    using namespace std::chrono;
    struct DateCase {
        year_month_day date;
        const char *text;
    };
    for (const DateCase &c :
         {DateCase{year(2026) / 3 / 7, "07.03.2026"}, DateCase{year(1999) / 12 / 31, "31.12.1999"},
          DateCase{year(2030) / 10 / 1, "01.10.2030"}})
        EXPECT_EQ(calc::date_text(c.date), c.text);

    const calc::Sheet sheet{{Kind::title, {}, "Радиаторы"},
                            {Kind::note, {}, "Расчёт ещё не производился."}};
    const calc::Sheet printed = calc::printed_sheet(sheet, year(2026) / 3 / 7);
    EXPECT_EQ(
        calc::sheet_text_lines(printed),
        (std::vector<std::string>{"Радиаторы", "Дата: 07.03.2026", "Расчёт ещё не производился."}));
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[1].kind, Kind::entry);

    const calc::Sheet untitled = calc::printed_sheet(calc::regimes_sheet({}), year(2026) / 3 / 7);
    EXPECT_EQ(calc::sheet_text_lines(untitled).front(), "Дата: 07.03.2026");
}

} // namespace
