// What the person's commands on the schedule's rows and boxes do to the
// schedule, whichever view they come from. Each takes the row the view has
// chosen (none where it has none), makes one change of the schedule, which
// the last undo takes back, or none where there is nothing to do, and
// tells the view the row to choose after it. The view asks the person what
// a command needs, then shows the schedule anew after a change and chooses
// that row.
#pragma once

#include "schedule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace schedule {

struct RowChange {
    bool changed = false;
    // The row chosen after the change, where one is.
    std::optional<std::size_t> chosen;

    // What the view does after the command: after a change, shows the
    // schedule anew, then chooses the row.
    template <class Show, class Choose> void show(Show show_schedule, Choose choose) const {
        if (!changed)
            return;
        show_schedule();
        if (chosen)
            choose(*chosen);
    }
};

// What the schedule asks: the room a device goes to (& before a label's
// letter), and the program of a device, for a new room or for every room of
// an imported file (its title goes before the file's name).
struct RoomQuestion {
    std::string_view title, name, loss, air, take, cancel;
};
struct ProgramQuestion {
    std::string_view new_room_title, import_title, label, take, cancel;
};
inline constexpr RoomQuestion room_question{
    "Помещение",   "&Помещение:", "&Теплопотери, Вт:", "Температура &воздуха в помещении, °С:",
    "В ведомость", "Отмена"};
inline constexpr ProgramQuestion program_question{"Добавить помещение", "Прибор для помещений из ",
                                                  "&Программа расчёта прибора:", "Выбрать",
                                                  "Отмена"};

// The room the question of a device's room starts from: the row's own, or
// an empty one for a new row.
Room room_to_ask(const Schedule &schedule, std::optional<std::size_t> row);

// A device's window taken with the room the person gave: back in the row's
// place, or a new row at the end. The row taken is chosen.
RowChange put_row(Schedule &schedule, std::optional<std::size_t> row, RoomRow taken);

// The room of the row as the person changed it; nothing where the row has
// gone or the room is as it was. The row stays chosen.
RowChange change_room(Schedule &schedule, std::size_t row, Room room);

// A copy of the row right after it, chosen.
RowChange duplicate_row(Schedule &schedule, std::optional<std::size_t> row);

// The row by places up (negative) or down, and chosen there; nothing where
// it would leave the schedule.
RowChange move_row(Schedule &schedule, std::optional<std::size_t> row, int by);

// The row removed; the one that takes its place is chosen, or the last
// where it was the last.
RowChange remove_row(Schedule &schedule, std::optional<std::size_t> row);

// The last change undone; the chosen row stays chosen where the schedule
// still has it.
RowChange undo(Schedule &schedule, std::optional<std::size_t> chosen);

// The object's name and the design regime as typed and left; nothing where
// they are as they were.
RowChange set_object_name(Schedule &schedule, std::string name);
RowChange set_regime(Schedule &schedule, Regime regime);

// The rooms of an import, each with a copy of the window as its device, as
// one change; the first of them chosen.
RowChange add_rooms(Schedule &schedule, const std::vector<Room> &rooms,
                    const programs::Program &program, const calc::CalculatorWindow &window);

} // namespace schedule
