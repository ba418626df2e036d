// The schedule page's session: rooms take the dialog's window as it stands
// and leave it as it is, a row opened again sets the window being described
// aside and gives it back as it was left, an import is one change of rows
// that all take the window, and a project replaces the schedule or leaves
// it as it was. What the page draws of it: a row's room alone until its
// line is computed, the totals once every line is.
//
// ЛН 1-300-8 at 90/70/20 on a "," system shows 164 W (164.94 W, flow
// 7.66 l/h); ЛН 1-300-10 shows 207 W.
#include "schedule_json.h"
#include "schedule_session.h"
#include "web_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using web::ScheduleSession;
using web::WebSession;

// The whole result line as the schedule keeps it. The page test also joins it into the JSON it
// expects, so the wording and the full stop matter.
constexpr std::string_view ln_8 = "Теплоотдача прибора ЛН 1-300-8=164 вт.";
constexpr std::string_view ln_10 = "Теплоотдача прибора ЛН 1-300-10=207 вт.";

class ScheduleSessionTest : public testing::Test {
  protected:
    // Declared before the session, which is built on it: members are initialised in this order.
    // The tests then work the window directly, and the session sees what they did.
    WebSession window;
    ScheduleSession session{window, ','};

    std::string result(std::size_t row) { return session.schedule().line(row).result; }
};

TEST_F(ScheduleSessionTest, ARoomTakesTheWindowAsItStandsAndLeavesItOpen) {
    EXPECT_EQ(session.refusal(), "Окно прибора не открыто.");
    ASSERT_TRUE(session.open_device("ln_calc"));
    EXPECT_EQ(session.draft_program(), "ln_calc");
    // An edit left open already counts: the row added next shows 207 W for 10 sections, although
    // nothing has ended the edit.
    window.edit("Sekchia", "10");
    EXPECT_EQ(session.add({"Кухня", "150", "20"}), std::nullopt);
    EXPECT_TRUE(window.form().editing(*window.form().name_of("Sekchia")))
        << "the edit left open stays open in the dialog's window";
    // Changing the window after the first add must not reach row 0, which still shows 10 sections
    // below while row 1 shows 8.
    window.type("Sekchia", "8");
    EXPECT_EQ(session.add({"Спальня", "150", "20"}), std::nullopt);
    ASSERT_EQ(session.schedule().size(), 2u);
    EXPECT_EQ(result(0), ln_10);
    EXPECT_EQ(result(1), ln_8);
    EXPECT_FALSE(session.open_device("boiler_calc"));
}

TEST_F(ScheduleSessionTest, ARowOpenedAgainSetsTheDraftAsideAndGoesBackInItsPlace) {
    ASSERT_TRUE(session.open_device("ln_calc"));
    session.add({"Кухня", "150", "20"});
    session.add({"Зал", "150", "20"});
    // Made after both adds, so neither row holds 12. That number can come back later only from the
    // draft.
    window.edit("Sekchia", "12"); // the draft, its edit left open

    ASSERT_TRUE(session.open_row(0));
    EXPECT_EQ(window.form().text("Sekchia"), "8") << "the row's window as it was kept";
    EXPECT_EQ(session.draft_program(), "ln_calc");
    // The row now differs in its window as well as its room: 8 sections become 10, so its line
    // must go from 164 W to 207 W when it is put back, while row 1 stays at 164 W.
    window.type("Sekchia", "10");
    EXPECT_EQ(session.put_back(0, {"Кухня большая", "200", "20"}), std::nullopt);
    EXPECT_EQ(session.schedule().row(0).room().name, "Кухня большая");
    EXPECT_EQ(result(0), ln_10);
    EXPECT_EQ(result(1), ln_8);
    // Rows count from 0, so with two rows both 5 and 2 are out of range; 2 is the first index past
    // the end.
    EXPECT_EQ(session.put_back(5, {"Нет", "1", "20"}), "Такой строки в ведомости нет.");
    EXPECT_FALSE(session.open_row(2));

    ASSERT_TRUE(session.resume_draft());
    EXPECT_EQ(window.form().text("Sekchia"), "12");
    EXPECT_TRUE(window.form().editing(*window.form().name_of("Sekchia")));
    // One undo has to bring the old name back. It also shows that the refused put_back(5) left no
    // step of its own, since that step would be undone first and the new name would remain.
    session.schedule().undo();
    EXPECT_EQ(session.schedule().row(0).room().name, "Кухня") << "the put back is one change";
}

TEST_F(ScheduleSessionTest, AnImportIsOneChangeOfRowsWithTheWindow) {
    ASSERT_TRUE(session.open_device("ln_calc"));
    window.type("Sekchia", "10");
    // The fields are name, heat loss and air. The line end after the second room does not make a
    // third row, so the count is 2.
    const auto imported = session.import("Кухня;150;\r\nЗал;200;18\r\n");
    ASSERT_TRUE(std::holds_alternative<std::size_t>(imported));
    EXPECT_EQ(std::get<std::size_t>(imported), 2u);
    EXPECT_EQ(result(0), ln_10);
    EXPECT_EQ(session.schedule().row(1).room().air, "18");
    EXPECT_EQ(session.schedule().row(0).room().air, "20") << "an empty air is 20";

    // The first line is good and the second has a word for its heat loss. The error counts lines
    // from 1, and the good line must not be added either: the size stays 2, not 3.
    const auto refused = session.import("Кухня;150;\r\nЗал;много;18\r\n");
    ASSERT_TRUE(std::holds_alternative<schedule::CsvError>(refused));
    EXPECT_EQ(std::get<schedule::CsvError>(refused).line, 2);
    EXPECT_EQ(session.schedule().size(), 2u);
    // Both rows go with a single undo, and the refused import before it has added nothing to undo.
    session.schedule().undo();
    EXPECT_TRUE(session.schedule().empty());
}

TEST_F(ScheduleSessionTest, AProjectReplacesTheScheduleOrLeavesItAsItWas) {
    ASSERT_TRUE(session.open_device("ln_calc"));
    session.add({"Кухня", "150", "20"});
    session.schedule().set_regime({"80", "60"});
    // Saved after the regime is set and before the second room, so the text holds 80/60 and one
    // row. Opening it must therefore bring the schedule from two rows back to one.
    const std::string saved = schedule::project_text(session.schedule());
    session.add({"Зал", "150", "20"});

    // An object that is never closed. The two rows must survive it, so the schedule cannot be
    // cleared before the text has been read.
    const auto damaged = session.open("{");
    ASSERT_TRUE(std::holds_alternative<schedule::ProjectError>(damaged));
    EXPECT_EQ(session.schedule().size(), 2u);

    const auto opened = session.open(saved);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(opened));
    EXPECT_TRUE(std::get<std::vector<std::string>>(opened).empty());
    ASSERT_EQ(session.schedule().size(), 1u);
    EXPECT_EQ(session.schedule().regime(), (schedule::Regime{"80", "60"}));
    EXPECT_EQ(session.draft_program(), "ln_calc") << "the dialog's window stays";
}

TEST_F(ScheduleSessionTest, ThePageDrawsARoomAloneUntilItsLineIsComputed) {
    ASSERT_TRUE(session.open_device("ln_calc"));
    // The quotes in the name test the escaping: they must reach the page as \" inside the JSON
    // string.
    session.add({"Кухня \"угловая\"", "150", "20"});
    const std::string waiting = web::schedule_json(session.schedule());
    EXPECT_NE(waiting.find("\"ready\":false"), std::string::npos);
    // The cells run number, name, air, heat loss, while the room above is given as name, heat
    // loss, air. Only these four are there before the line is computed.
    EXPECT_NE(
        waiting.find("{\"cells\":[\"1\",\"Кухня \\\"угловая\\\"\",\"20\",\"150\"],\"ready\":false"),
        std::string::npos)
        << waiting;
    EXPECT_NE(waiting.find("\"totals\":null"), std::string::npos);

    // Drawing the page did not compute the line; this call does. The test avoids result() before
    // it, because the other tests get finished text from that without calling compute_lines.
    session.schedule().compute_lines(std::chrono::seconds(10));
    const std::string ready = web::schedule_json(session.schedule());
    // The reserve follows from the whole watts shown: (164 − 150) / 150 = 9.3 %, written +9 %.
    // From 164.94 W it would be 9.96 %.
    EXPECT_NE(ready.find("\"cells\":[\"1\",\"Кухня \\\"угловая\\\"\",\"20\",\"150\",\"ЛН 1-300-8\","
                         "\"164\",\"7,66\",\"+9 %\",\"\"],\"ready\":true,\"short\":false,"
                         "\"result\":\"" +
                         std::string(ln_8) + "\",\"messages\":[],\"program\":\"ln_calc\"}"),
              std::string::npos)
        << ready;
    EXPECT_NE(ready.find("\"totals\":[\"Теплопотери, Вт: 150\",\"Теплоотдача, Вт: 164\",\"Расход, "
                         "л/ч: 7,66\",\"Помещений с недостатком теплоотдачи: 0\",\"Спецификация:\","
                         "\"ЛН 1-300-8 — 1 шт.\"]"),
              std::string::npos)
        << ready;

    // The matrix is computed apart from the lines: they are ready by now, yet its six cells are
    // still null.
    const std::string matrix = web::matrix_json(session.schedule());
    EXPECT_NE(matrix.find("\"cells\":[null,null,null,null,null,null]"), std::string::npos);
    EXPECT_NE(matrix.find("\"ready\":false"), std::string::npos);
}

} // namespace
