// The schedule as the views show it: the cells of a row, the totals' lines,
// the HTML table and the plain lines; and a window a view changed without a
// person's actions, caught when its row is taken.
#include "programs.h"
#include "schedule_table.h"
#include "window_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Drops the messages a press may show, so the tests check results without a dialog or output.
class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// ЛН 2-500-10 at 90/70 on a "," system: 547 W shown, 24.82 l/h; for 500 W
// +9 %, for 600 W -9 %.
class ScheduleTable : public testing::Test {
  protected:
    // The window is activated before its form is driven, and both rows are taken from it in the
    // same state. They therefore share one device and differ just in the room, which is what lets
    // the device list join them into one entry of 2.
    ScheduleTable() {
        window = program.make_window(',', box);
        window->activate();
        calc::Form &form = window->form();
        form.click("Cmd_tip_plus");
        form.pick("Combo1", 1);
        form.type("Sekchia", "10");
        schedule.set_object_name("Дом <5>");
        schedule.add(schedule::RoomRow({"Кухня", "500", "20"}, program, *window));
        schedule.add(schedule::RoomRow({"Зал & холл", "600", "20"}, program, *window));
    }

    // Declared before the window that is given it: members are destroyed in reverse order, so the
    // box outlives the window.
    QuietBox box;
    const programs::Program &program = *programs::find("ln_calc");
    std::unique_ptr<calc::CalculatorWindow> window;
    schedule::Schedule schedule{','};
};

TEST_F(ScheduleTable, RowsTotalsAndTheDeviceList) {
    using Cells = std::array<std::string, schedule::column_titles.size()>;
    // Row index 1 is shown as number 2. The deviation is output against loss: 547 / 600 is about
    // 0.91, hence -9 %.
    EXPECT_EQ(schedule::row_cells(schedule, 1),
              (Cells{"2", "Зал & холл", "20", "600", "ЛН 2-500-10", "547", "24,82", "-9 %", ""}));
    // Sums over both rows: 500 + 600 = 1100, 2 x 547 = 1094, 2 x 24,82 = 49,64. One room is short,
    // the one at -9 %.
    EXPECT_EQ(
        schedule::totals_lines(schedule),
        (std::vector<std::string>{"Теплопотери, Вт: 1100", "Теплоотдача, Вт: 1094",
                                  "Расход, л/ч: 49,64", "Помещений с недостатком теплоотдачи: 1",
                                  "Спецификация:", "ЛН 2-500-10 — 2 шт."}));
    const std::vector<std::string> lines = schedule::schedule_text_lines(schedule);
    // Three lines come before the rows, then two rows, then the six lines of the totals. The first
    // row is therefore lines[3], and it ends in a tab because its last cell is empty.
    ASSERT_EQ(lines.size(), 5u + 6u);
    EXPECT_EQ(lines[0], "Объект: Дом <5>");
    EXPECT_EQ(lines[1], "Теплоноситель: 90/70 °С");
    EXPECT_EQ(lines[3], "1\tКухня\t20\t500\tЛН 2-500-10\t547\t24,82\t+9 %\t");
}

TEST_F(ScheduleTable, HtmlEscapesTextsAndMarksRoomsShort) {
    const std::string html = schedule::schedule_html(schedule);
    EXPECT_NE(html.find("Объект: Дом &lt;5&gt;"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>1</td><td>Кухня</td>"), std::string::npos);
    // The colour sits on the whole row of the room at -9 %; the row at +9 % keeps a bare tr.
    EXPECT_NE(html.find("<tr style=\"color:#c00000\"><td>2</td><td>Зал &amp; холл</td>"),
              std::string::npos);
}

TEST_F(ScheduleTable, AWindowChangedByTheProgramsWritersCannotBeRebuilt) {
    EXPECT_FALSE(schedule::check_rebuild(program, *window));
    // set_text puts 12 into the control without counting as a person's typing, so a window rebuilt
    // from the recorded actions still has the 10 typed in the fixture, and the two differ.
    window->form().set_text("Sekchia", "12");
    const auto error = schedule::check_rebuild(program, *window);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text,
              "окно показывает не то, что было сохранено (Sekchia: текст «10» вместо «12»)");
}

} // namespace
