// Schedules built from random walks: each program's window walked by the
// monkey's steps on both separators, a room taken now and then (its loss and
// air typed from the walk's corpus too), and the schedule saved and opened
// again. Every row must come back, and rows and matrix print the same.
#include "corpus.h"
#include "programs.h"
#include "project_file.h"
#include "schedule_lines.h"
#include "walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using monkey::Event;

// Swallows every message, so a step that shows one does not stop the walk; this test judges the
// schedule alone.
class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Row lines first, then matrix lines, in one list, so a single comparison covers both printouts.
std::vector<std::string> printed(const schedule::Schedule &schedule) {
    std::vector<std::string> lines = scenario_lines::schedule_row_lines(schedule);
    for (std::string &line : scenario_lines::schedule_matrix_lines(schedule))
        lines.push_back(std::move(line));
    return lines;
}

// Each walk takes 8 rooms with 25 steps before each, 200 steps in all. Three seeds on two
// separators make six walks per program.
constexpr long steps_per_room = 25;
constexpr int rooms_per_walk = 8;
constexpr std::uint64_t seeds = 3;

TEST(ScheduleWalk, SavedAndOpenedGivesTheSameRowsAndMatrix) {
    for (const monkey::Program &program : monkey::walked_programs())
        for (const char separator : {',', '.'})
            for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(std::string(program.name()) + " " + separator + " seed " +
                             std::to_string(seed));
                const monkey::Corpus corpus(program.rules->walk_bounds);
                // The one generator drives both the events and the room texts, so program,
                // separator and seed in the trace are enough to repeat a failing walk.
                monkey::Random random(seed);
                // Declared before the window that is given it, so it is destroyed after the
                // window.
                QuietBox box;
                auto window = program.row->make_window(separator, box);
                window->activate();
                schedule::Schedule schedule(separator);
                // The window is not reset between rooms: room 1 is taken after 25 steps, room 2
                // after 50, each from the state the earlier steps left.
                for (int room = 0; room < rooms_per_walk; ++room) {
                    for (long step = 0; step < steps_per_room; ++step)
                        monkey::do_event(window->form(),
                                         monkey::random_event(window->form(), corpus, random));
                    const auto texts = corpus.texts();
                    const auto temperatures = corpus.temperatures();
                    // The loss and air draws stand in a braced list, which C++ evaluates left to
                    // right. As plain function arguments their order would be open and a seed
                    // could give different rooms on another compiler.
                    schedule.add(schedule::RoomRow(
                        {"Помещение " + std::to_string(room + 1), texts[random.below(texts.size())],
                         temperatures[random.below(temperatures.size())]},
                        *program.row, *window));
                }
                schedule.set_regime({"80", "60"});
                const auto opened =
                    schedule::read_project(schedule::project_text(schedule), separator);
                // ASSERT leaves the test at once, because std::get below would throw on the other
                // alternative.
                ASSERT_TRUE(std::holds_alternative<schedule::OpenedProject>(opened));
                const auto &project = std::get<schedule::OpenedProject>(opened);
                EXPECT_EQ(project.refused, std::vector<std::string>{});
                EXPECT_EQ(printed(project.schedule), printed(schedule));
            }
}

} // namespace
