// The schedule's changes and their undo, lines computed once and kept until
// their row or the regime changes, and the row commands' changes with the
// rows they choose.
#include "programs.h"
#include "row_commands.h"
#include "schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using schedule::Regime;
using schedule::Room;
using schedule::RoomRow;
using schedule::RowChange;
using schedule::Schedule;

class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Gives each test a fresh activated window and an empty schedule. The window is driven directly,
// and row() takes it as it stands at that moment.
class ScheduleChanges : public testing::Test {
  protected:
    ScheduleChanges() : program(*programs::find("ln_calc")) {
        window = program.make_window(',', box);
        window->activate();
    }

    // Takes the window's present state, so a test that needs a certain device must set the form
    // before calling this.
    RoomRow row(const std::string &name, const std::string &loss = "150") {
        return RoomRow(Room{name, loss, "20"}, program, *window);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < schedule.size(); ++i)
            out.push_back(schedule.row(i).room().name);
        return out;
    }

    using Names = std::vector<std::string>;
    QuietBox box;
    const programs::Program &program;
    std::unique_ptr<calc::CalculatorWindow> window;
    Schedule schedule{','};
};

// After nearly every step the undo brings the schedule back to A, B, C, so the next step's indices
// can be read against those three rows.
TEST_F(ScheduleChanges, EachChangeAndItsUndo) {
    schedule.add(row("A"));
    schedule.add(std::vector<RoomRow>{row("B"), row("C")});
    EXPECT_EQ(names(), (Names{"A", "B", "C"}));
    schedule.undo();
    EXPECT_EQ(names(), (Names{"A"})) << "an import is one change";
    // Adding A was a change too, but the later import replaced it as the one that can be undone.
    EXPECT_FALSE(schedule.can_undo()) << "only the last change";
    schedule.add(std::vector<RoomRow>{row("B"), row("C")});

    schedule.duplicate(0);
    EXPECT_EQ(names(), (Names{"A", "A", "B", "C"}));
    schedule.undo();
    // The second index is the place the row has afterwards, counted with the row already taken
    // out: A ends at 2, behind C, and not in front of it.
    schedule.move(0, 2);
    EXPECT_EQ(names(), (Names{"B", "C", "A"}));
    schedule.undo();
    schedule.move(2, 0);
    EXPECT_EQ(names(), (Names{"C", "A", "B"}));
    schedule.undo();
    schedule.remove(1);
    EXPECT_EQ(names(), (Names{"A", "C"}));
    schedule.undo();
    schedule.replace(1, row("B2", "900"));
    EXPECT_EQ(names(), (Names{"A", "B2", "C"}));
    EXPECT_EQ(schedule.row(1).room().loss, "900");
    schedule.undo();
    EXPECT_EQ(names(), (Names{"A", "B", "C"}));
    EXPECT_EQ(schedule.row(1).room().loss, "150");

    // Two changes in a row, then one undo: the name goes back to empty while the regime stays at
    // 80/60, since it was set by the change before.
    schedule.set_regime({"80", "60"});
    schedule.set_object_name("Дом");
    schedule.undo();
    EXPECT_EQ(schedule.object_name(), "");
    EXPECT_EQ(schedule.regime(), (Regime{"80", "60"}));
    // With three rows the valid places are 0 to 2; one past the end is refused and does not mean
    // "append".
    EXPECT_THROW(schedule.move(0, 3), std::out_of_range);
    EXPECT_THROW(schedule.remove(3), std::out_of_range);
}

TEST_F(ScheduleChanges, ARowKeepsItsWindowAsItStoodWhenItWasTaken) {
    window->form().type("Sekchia", "10");
    schedule.add(row("A"));
    // Typed after the row was taken: the row must still have 10 sections, and its result must name
    // 1-300-10. A row that shared the window would show 12.
    window->form().type("Sekchia", "12");
    EXPECT_EQ(schedule.row(0).device().form().text("Sekchia"), "10");
    EXPECT_EQ(schedule.line(0).result, "Теплоотдача прибора ЛН 1-300-10=207 вт.");
    // Label5 still has its caption from before a press. Computing the line presses the row's own
    // copy, so the result text must not turn up here.
    EXPECT_EQ(window->form().text("Label5"), "Теплоотдача прибора")
        << "the row's press leaves the window as it was";
}

TEST_F(ScheduleChanges, ALineIsKeptUntilItsRowOrTheRegimeChanges) {
    schedule.add(std::vector<RoomRow>{row("A"), row("B"), row("C")});
    // Taken before anything is computed and compared after the replace, which must have raised it.
    const auto revision = schedule.revision();
    EXPECT_FALSE(schedule.line_ready(0));
    // The return value tells whether the lines are all ready. With no time left row 0 is still
    // done, so repeated calls with a spent budget make progress, but rows 1 and 2 remain and the
    // answer is false.
    EXPECT_FALSE(schedule.compute_lines(std::chrono::nanoseconds(0)))
        << "a spent budget still computes one line";
    EXPECT_TRUE(schedule.line_ready(0));
    EXPECT_FALSE(schedule.line_ready(1));
    EXPECT_TRUE(schedule.compute_lines(std::chrono::seconds(10)));
    EXPECT_TRUE(schedule.compute_matrix(std::chrono::seconds(10)));

    // Replacing row 1 drops its own line and its matrix results; row 0's line and row 2's matrix
    // stay as computed.
    schedule.replace(1, row("B", "300"));
    EXPECT_TRUE(schedule.line_ready(0));
    EXPECT_FALSE(schedule.line_ready(1));
    EXPECT_FALSE(schedule.matrix_ready(1, 0));
    EXPECT_TRUE(schedule.matrix_ready(2, 5));
    EXPECT_GT(schedule.revision(), revision);

    const std::string at_90_70 = schedule.line(0).result;
    // The lines depend on the schedule's regime and are dropped, while the matrix has its own
    // fixed regimes. Its index 1 is 80/60, so the recomputed line must agree with matrix_line(0,
    // 1).
    schedule.set_regime({"80", "60"});
    EXPECT_FALSE(schedule.line_ready(0));
    EXPECT_TRUE(schedule.matrix_ready(0, 3)) << "the standard regimes do not move";
    EXPECT_EQ(schedule.line(0).result, schedule.matrix_line(0, 1).result);
    EXPECT_NE(schedule.line(0).result, at_90_70);
    schedule.undo();
    EXPECT_EQ(schedule.line(0).result, at_90_70);
}

// What each row command does to a schedule of three rooms A, B, C (opened,
// so with nothing to undo), and the row it leaves chosen.
class RowCommands : public ScheduleChanges {
  protected:
    // Same loss and air as row() gives by default, so room("B") equals the room already in row 1.
    // The "as it was" case relies on that.
    static Room room(const std::string &name) { return Room{name, "150", "20"}; }

    // The rows go in through the constructor and not through add(), which would leave something to
    // undo. The check of can_undo after each command needs this clean start.
    Schedule three_rooms() {
        std::vector<RoomRow> rows;
        for (const char *name : {"A", "B", "C"})
            rows.push_back(row(name));
        return Schedule(',', "Дом", Regime{}, std::move(rows));
    }

    // Hides the fixture's names(), which reads the member schedule; the commands here work on a
    // local one.
    static Names names(const Schedule &schedule) {
        Names out;
        for (std::size_t i = 0; i < schedule.size(); ++i)
            out.push_back(schedule.row(i).room().name);
        return out;
    }
};

constexpr std::optional<std::size_t> none = std::nullopt;

TEST_F(RowCommands, EachCommandChangesTheScheduleAndChoosesItsRow) {
    // chosen is the row index the command asks the view to select, or none when it leaves the
    // choice alone; changed tells whether the schedule was altered.
    struct Case {
        const char *what;
        std::function<RowChange(Schedule &)> command;
        Names after;
        bool changed;
        std::optional<std::size_t> chosen;
    };
    const Names abc{"A", "B", "C"};
    // A command given no row, a row out of range or a value equal to the present one reports no
    // change. The commands are called without their namespace, which is found through the Schedule
    // argument. An import of no rooms still counts as a change, though it chooses no row.
    const std::vector<Case> cases{
        {"a new row goes last",
         [&](Schedule &s) { return put_row(s, none, row("D")); },
         {"A", "B", "C", "D"},
         true,
         3},
        {"a row put back stays in its place",
         [&](Schedule &s) { return put_row(s, 1, row("D")); },
         {"A", "D", "C"},
         true,
         1},
        {"a changed room",
         [](Schedule &s) { return change_room(s, 1, room("D")); },
         {"A", "D", "C"},
         true,
         1},
        {"a room as it was", [](Schedule &s) { return change_room(s, 1, room("B")); }, abc, false,
         none},
        {"the room of a row gone", [](Schedule &s) { return change_room(s, 3, room("D")); }, abc,
         false, none},
        {"a copy comes right after its row",
         [](Schedule &s) { return duplicate_row(s, 1); },
         {"A", "B", "B", "C"},
         true,
         2},
        {"no row to copy", [](Schedule &s) { return duplicate_row(s, none); }, abc, false, none},
        {"up", [](Schedule &s) { return move_row(s, 1, -1); }, {"B", "A", "C"}, true, 0},
        {"down", [](Schedule &s) { return move_row(s, 1, 1); }, {"A", "C", "B"}, true, 2},
        {"the first one up", [](Schedule &s) { return move_row(s, 0, -1); }, abc, false, none},
        {"the last one down", [](Schedule &s) { return move_row(s, 2, 1); }, abc, false, none},
        {"no row to move", [](Schedule &s) { return move_row(s, none, 1); }, abc, false, none},
        {"the next row takes a removed row's place",
         [](Schedule &s) { return remove_row(s, 1); },
         {"A", "C"},
         true,
         1},
        {"the last row removed: the one before it",
         [](Schedule &s) { return remove_row(s, 2); },
         {"A", "B"},
         true,
         1},
        {"no row to remove", [](Schedule &s) { return remove_row(s, none); }, abc, false, none},
        {"nothing to undo", [](Schedule &s) { return undo(s, 1); }, abc, false, none},
        {"a new name", [](Schedule &s) { return set_object_name(s, "Школа"); }, abc, true, none},
        {"the name as it was", [](Schedule &s) { return set_object_name(s, "Дом"); }, abc, false,
         none},
        {"a new regime",
         [](Schedule &s) {
             // Regime{} in three_rooms() stands for 90/70, so 80/60 is a change and the next
             // case's 90/70 is not.
             return set_regime(s, {"80", "60"});
         },
         abc, true, none},
        {"the regime as it was",
         [](Schedule &s) {
             return set_regime(s, {"90", "70"});
         },
         abc, false, none},
        {"the first room of an import",
         [&](Schedule &s) {
             // Three rows are there before the import, so its first room lands at index 3, and
             // that row is chosen, not the last one added.
             return add_rooms(s, {room("D"), room("E")}, program, *window);
         },
         {"A", "B", "C", "D", "E"},
         true,
         3},
        {"an import of no rooms", [&](Schedule &s) { return add_rooms(s, {}, program, *window); },
         abc, true, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no command sees the rows or the undo left by the one
        // before.
        Schedule schedule = three_rooms();
        const RowChange change = c.command(schedule);
        EXPECT_EQ(names(schedule), c.after);
        EXPECT_EQ(change.changed, c.changed);
        EXPECT_EQ(change.chosen, c.chosen);
        EXPECT_EQ(schedule.can_undo(), c.changed) << "a change is one the undo takes back";
    }
}

// The chosen row stays chosen after an undo where the schedule still has
// it: after a room added, the row that was last is not.
TEST_F(RowCommands, UndoKeepsTheChosenRowWhereItIsStill) {
    struct Case {
        const char *what;
        std::function<RowChange(Schedule &)> change;
        std::optional<std::size_t> chosen_before;
        std::optional<std::size_t> chosen_after;
    };
    // The chosen index is kept when it fits the restored schedule: 1 is below 3 rows and stays,
    // while 3, the added row's place, is past the end and becomes none.
    const std::vector<Case> cases{
        {"a removal", [](Schedule &s) { return remove_row(s, 2); }, 1, 1},
        {"a room added", [&](Schedule &s) { return put_row(s, none, row("D")); }, 3, none},
        {"a move, with no row chosen", [](Schedule &s) { return move_row(s, 0, 1); }, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Schedule schedule = three_rooms();
        // The change's own choice is dropped on purpose here; the row chosen before the undo comes
        // from the case.
        c.change(schedule);
        const RowChange undone = undo(schedule, c.chosen_before);
        EXPECT_EQ(names(schedule), (Names{"A", "B", "C"}));
        EXPECT_TRUE(undone.changed);
        EXPECT_EQ(undone.chosen, c.chosen_after);
    }
}

TEST_F(RowCommands, TheRoomQuestionStartsFromTheRowsRoomOrAnEmptyOne) {
    const Schedule schedule = three_rooms();
    // The local variable does not get in the way of the namespace of the same name: lookup before
    // :: passes over variables.
    EXPECT_EQ(schedule::room_to_ask(schedule, 1), room("B"));
    EXPECT_EQ(schedule::room_to_ask(schedule, none), Room{});
}

// A view shows the schedule anew after a change only, and chooses the row
// after that.
TEST(RowChangeShown, TheScheduleIsShownThenTheRowChosen) {
    // steps records the callbacks in the order they run, so "shown 2 " fails if the row is chosen
    // before the schedule is shown, and "" fails if an unchanged schedule is shown at all.
    struct Case {
        RowChange change;
        std::string steps;
    };
    const std::vector<Case> cases{
        {{false, std::nullopt}, ""}, {{true, std::nullopt}, "shown "}, {{true, 2}, "shown 2 "}};
    for (const Case &c : cases) {
        std::string steps;
        c.change.show([&] { steps += "shown "; },
                      [&](std::size_t row) { steps += std::to_string(row) + " "; });
        EXPECT_EQ(steps, c.steps);
    }
}

} // namespace
