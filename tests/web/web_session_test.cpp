// The window session the page drives: every program of the list opens, an
// event answers with its messages in order after its handlers have gone on,
// and what the page cannot feed is refused without touching the window.
#include "web_programs.h"
#include "web_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using web::Message;
using web::WebSession;

std::vector<std::string> listed_programs() {
    std::vector<std::string> names;
    std::stringstream list(CALC_PROGRAM_LIST);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

int index_of(const WebSession &session, std::string_view list, std::string_view entry) {
    const auto &entries = session.form().at(list).entries;
    return static_cast<int>(std::find(entries.begin(), entries.end(), entry) - entries.begin());
}

TEST(WebSession, OpensEveryProgramOfTheList) {
    std::vector<std::string> names = web::web_program_names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, listed_programs());
    for (const std::string &name : names) {
        WebSession session;
        ASSERT_TRUE(session.open(name, ',')) << name;
        EXPECT_EQ(session.form().at("Form1").kind, calc::ControlKind::Window) << name;
    }
}

TEST(WebSession, RefusesAProgramNotInTheTable) {
    WebSession session;
    EXPECT_FALSE(session.open("boiler_calc", ','));
    EXPECT_FALSE(session.is_open());
}

// Sections are limited to 16 for the 750 mm size: the box says so, the
// handler goes on and puts 16 back; the press then computes with 16.
TEST(WebSession, AMessageIsKeptAndTheHandlerGoesOn) {
    WebSession session;
    ASSERT_TRUE(session.open("ln_calc", ','));
    EXPECT_TRUE(session.activation().messages.empty());
    EXPECT_TRUE(session.pick("Combo1", index_of(session, "Combo1", "750")).messages.empty());
    const web::Outcome typed = session.type("Sekchia", "20");
    ASSERT_EQ(typed.messages.size(), 1u);
    EXPECT_EQ(typed.messages[0].code, 64);
    EXPECT_EQ(typed.messages[0].title, "Ограничение количества секций прибора");
    EXPECT_EQ(typed.messages[0].text,
              "Конструкция прибора не допускает количество секций больше 16");
    EXPECT_EQ(session.form().text("Sekchia"), "16");
    const web::Outcome pressed = session.click("cmdRaschet");
    EXPECT_TRUE(pressed.error.empty());
    EXPECT_TRUE(pressed.messages.empty());
    EXPECT_EQ(session.form().text("Label5"), "Теплоотдача прибора ЛН 1-750-16=650 вт.");
}

// Edition 2 stops at 5 columns: the stepper's own box, and a box with the
// window caption for its title when 7 are typed. An event's messages are
// its own: the next event starts with none.
TEST(WebSession, EachEventAnswersWithItsOwnMessages) {
    WebSession session;
    ASSERT_TRUE(session.open("ln_calc_v2", '.'));
    for (int press = 0; press < 4; ++press)
        EXPECT_TRUE(session.click("Cmd_tip_plus").messages.empty());
    const web::Outcome fifth = session.click("Cmd_tip_plus");
    ASSERT_EQ(fifth.messages.size(), 1u);
    EXPECT_EQ(fifth.messages[0].code, 64);
    EXPECT_EQ(fifth.messages[0].title, "Ограничение по типу прибора ЛН");
    EXPECT_EQ(fifth.messages[0].text, "Тип прибора не может быть больше 5");
    EXPECT_TRUE(session.click("Cmd_tip_minus").messages.empty());
    EXPECT_EQ(session.form().text("Tip"), "4");
    const web::Outcome typed = session.type("Tip", "7");
    ASSERT_EQ(typed.messages.size(), 1u);
    EXPECT_EQ(typed.messages[0].code, 0);
    EXPECT_EQ(typed.messages[0].title,
              "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"");
    EXPECT_EQ(typed.messages[0].text,
              "Конструкция прибора не допускает количество колонок по глубине больше 5");
    EXPECT_EQ(session.form().text("Tip"), "5");
}

// What the person types waits for the end of the edit where the window
// says so: lidorna_calc raises a section count below 3 only as the edit of
// the box ends, and a size list takes only its entries then (ln_calc:
// "600" goes back to the size it held, "750" is picked with its Click and
// names the device). A pick ends an open edit first.
TEST(WebSession, EditsEndWhenThePersonLeavesTheField) {
    WebSession lidorna;
    ASSERT_TRUE(lidorna.open("lidorna_calc", ','));
    EXPECT_TRUE(lidorna.edit("Sekchia", "1").error.empty());
    EXPECT_EQ(lidorna.form().text("Sekchia"), "1");
    EXPECT_TRUE(lidorna.form().editing(*lidorna.form().name_of("Sekchia")));
    EXPECT_TRUE(lidorna.leave("Sekchia").error.empty());
    EXPECT_EQ(lidorna.form().text("Sekchia"), "3");
    EXPECT_FALSE(lidorna.form().editing(*lidorna.form().name_of("Sekchia")));
    lidorna.type("Sekchia", "12");
    EXPECT_EQ(lidorna.form().text("Sekchia"), "12");
    lidorna.type("Sekchia", "1");
    EXPECT_EQ(lidorna.form().text("Sekchia"), "3");
    lidorna.edit("Sekchia", "2");
    lidorna.pick("Combo1", index_of(lidorna, "Combo1", "300"));
    EXPECT_EQ(lidorna.form().text("Sekchia"), "3");
    EXPECT_EQ(lidorna.form().text("Combo1"), "300");

    WebSession ln;
    ASSERT_TRUE(ln.open("ln_calc", ','));
    ln.type("Combo1", "600");
    EXPECT_EQ(ln.form().text("Combo1"), "300");
    EXPECT_EQ(ln.form().at("Combo1").index, 0);
    ln.edit("Combo1", "750");
    EXPECT_EQ(ln.form().text("cmdRaschet"),
              "Произвести расчёт теплопроизводительности прибора ЛН 1-300-8");
    ln.leave("Combo1");
    EXPECT_EQ(ln.form().at("Combo1").index, 2);
    EXPECT_EQ(ln.form().text("cmdRaschet"),
              "Произвести расчёт теплопроизводительности прибора ЛН 1-750-8");
}

struct RefusedCase {
    std::string_view name;
    std::string_view event; // edit, leave, type, pick or click
    std::string_view control;
    int index;
};

constexpr RefusedCase refused_cases[] = {
    {"type_into_a_label", "type", "Label5", 0},
    {"edit_a_button", "edit", "cmdRaschet", 0},
    {"leave_a_missing_control", "leave", "Text9", 0},
    {"type_into_a_missing_control", "type", "Text9", 0},
    {"pick_from_a_text_box", "pick", "Sekchia", 0},
    {"pick_before_the_first_entry", "pick", "Combo1", -1},
    {"pick_past_the_last_entry", "pick", "Combo1", 9},
    {"click_a_text_box", "click", "Sekchia", 0},
    {"click_a_missing_control", "click", "Command9", 0},
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, LeavesTheWindowAlone) {
    const RefusedCase &c = GetParam();
    WebSession session;
    ASSERT_TRUE(session.open("ln_calc", ','));
    const std::string before = session.form().text("Sekchia") + session.form().text("Combo1");
    const web::Outcome outcome = c.event == "type"    ? session.type(c.control, "x")
                                 : c.event == "edit"  ? session.edit(c.control, "x")
                                 : c.event == "leave" ? session.leave(c.control)
                                 : c.event == "pick"  ? session.pick(c.control, c.index)
                                                      : session.click(c.control);
    EXPECT_FALSE(outcome.error.empty());
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(session.form().text("Sekchia") + session.form().text("Combo1"), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, Refused, testing::ValuesIn(refused_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Direction 1 of ln_calc at 90/70/20: the largest output at 50 sections is
// 1036.65 W, a single written in its shortest text.
TEST(WebSession, VariablesAsTheScenarioDriverPrintsThem) {
    WebSession session;
    EXPECT_FALSE(session.variable("Napr_rasch"));
    ASSERT_TRUE(session.open("ln_calc", ','));
    session.click("cmdRaschet");
    session.pick("Combo3", index_of(session, "Combo3", "по заданной теплоотдаче"));
    EXPECT_EQ(session.variable("Napr_rasch"), "1");
    EXPECT_EQ(session.variable("Q_rasch007"), "1036.6501");
    EXPECT_EQ(session.variable("Nothing"), std::nullopt);
}

// ЛН 2-500-10 at 20 °C on a "," system: 547 W at 90/70, 136 W at 45/35
// (nominal 700 W, exponent 1.25); the window itself keeps its texts.
TEST(WebSession, RegimesAndSheetLeaveTheWindowAlone) {
    WebSession session;
    ASSERT_TRUE(session.open("ln_calc", ','));
    EXPECT_EQ(calc::sheet_text_lines(session.sheet()).back(), "Расчёт ещё не производился.");
    session.click("Cmd_tip_plus");
    session.pick("Combo1", index_of(session, "Combo1", "500"));
    session.type("Sekchia", "10");
    const std::string before = session.form().text("Label5") + session.form().text("TxtTemp_max");
    const auto regimes = session.regimes();
    ASSERT_EQ(regimes.size(), 6u);
    EXPECT_EQ(regimes.front().air, "20");
    EXPECT_EQ(regimes.front().result, "Теплоотдача прибора ЛН 2-500-10=547 вт.");
    EXPECT_EQ(regimes.back().regime.inlet, "45");
    EXPECT_EQ(regimes.back().result, "Теплоотдача прибора ЛН 2-500-10=136 вт.");
    EXPECT_EQ(session.form().text("Label5") + session.form().text("TxtTemp_max"), before);
    session.click("cmdRaschet");
    const auto lines = calc::sheet_text_lines(session.sheet());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Теплоотдача прибора ЛН 2-500-10=547 вт."),
              lines.end());
}

// The «О программе» box: the program and the version, its summary, the
// window's caption.
TEST(WebSession, AboutTextNamesTheProgramAndWhatItCalculates) {
    const std::string text = web::about_text("ln_calc_v2", "Окно");
    EXPECT_EQ(text.rfind("ln_calc_v2, версия ", 0), 0u) << text;
    EXPECT_NE(text.find("\n\nТеплоотдача радиатора ЛН или ЛНД при заданных температурах.\n\nОкно"),
              std::string::npos)
        << text;
}

} // namespace
