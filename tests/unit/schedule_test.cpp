// The schedule's changes and their undo, and lines computed once and kept
// until their row or the regime changes.
#include "programs.h"
#include "schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using schedule::Regime;
using schedule::Room;
using schedule::RoomRow;
using schedule::Schedule;

class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

class ScheduleChanges : public testing::Test {
  protected:
    ScheduleChanges() : program(*programs::find("ln_calc")) {
        window = program.make_window(',', box);
        window->activate();
    }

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

TEST_F(ScheduleChanges, EachChangeAndItsUndo) {
    schedule.add(row("A"));
    schedule.add(std::vector<RoomRow>{row("B"), row("C")});
    EXPECT_EQ(names(), (Names{"A", "B", "C"}));
    schedule.undo();
    EXPECT_EQ(names(), (Names{"A"})) << "an import is one change";
    EXPECT_FALSE(schedule.can_undo()) << "only the last change";
    schedule.add(std::vector<RoomRow>{row("B"), row("C")});

    schedule.duplicate(0);
    EXPECT_EQ(names(), (Names{"A", "A", "B", "C"}));
    schedule.undo();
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

    schedule.set_regime({"80", "60"});
    schedule.set_object_name("Дом");
    schedule.undo();
    EXPECT_EQ(schedule.object_name(), "");
    EXPECT_EQ(schedule.regime(), (Regime{"80", "60"}));
    EXPECT_THROW(schedule.move(0, 3), std::out_of_range);
    EXPECT_THROW(schedule.remove(3), std::out_of_range);
}

TEST_F(ScheduleChanges, ARowKeepsItsWindowAsItStoodWhenItWasTaken) {
    window->form().type("Sekchia", "10");
    schedule.add(row("A"));
    window->form().type("Sekchia", "12");
    EXPECT_EQ(schedule.row(0).device().form().text("Sekchia"), "10");
    EXPECT_EQ(schedule.line(0).result, "Теплоотдача прибора ЛН 1-300-10=207 вт.");
    EXPECT_EQ(window->form().text("Label5"), "Теплоотдача прибора")
        << "the row's press leaves the window as it was";
}

TEST_F(ScheduleChanges, ALineIsKeptUntilItsRowOrTheRegimeChanges) {
    schedule.add(std::vector<RoomRow>{row("A"), row("B"), row("C")});
    const auto revision = schedule.revision();
    EXPECT_FALSE(schedule.line_ready(0));
    EXPECT_FALSE(schedule.compute_lines(std::chrono::nanoseconds(0)))
        << "a spent budget still computes one line";
    EXPECT_TRUE(schedule.line_ready(0));
    EXPECT_FALSE(schedule.line_ready(1));
    EXPECT_TRUE(schedule.compute_lines(std::chrono::seconds(10)));
    EXPECT_TRUE(schedule.compute_matrix(std::chrono::seconds(10)));

    schedule.replace(1, row("B", "300"));
    EXPECT_TRUE(schedule.line_ready(0));
    EXPECT_FALSE(schedule.line_ready(1));
    EXPECT_FALSE(schedule.matrix_ready(1, 0));
    EXPECT_TRUE(schedule.matrix_ready(2, 5));
    EXPECT_GT(schedule.revision(), revision);

    const std::string at_90_70 = schedule.line(0).result;
    schedule.set_regime({"80", "60"});
    EXPECT_FALSE(schedule.line_ready(0));
    EXPECT_TRUE(schedule.matrix_ready(0, 3)) << "the standard regimes do not move";
    EXPECT_EQ(schedule.line(0).result, schedule.matrix_line(0, 1).result);
    EXPECT_NE(schedule.line(0).result, at_90_70);
    schedule.undo();
    EXPECT_EQ(schedule.line(0).result, at_90_70);
}

} // namespace
