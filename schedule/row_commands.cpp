/*
 * Turns a view's command into a change of the schedule and works out the row to choose next. The
 * early returns of an empty RowChange come before the schedule is touched, because a change, even
 * one that alters nothing, would overwrite the single kept undo state.
 */
#include "row_commands.h"

#include <algorithm>
#include <utility>

namespace schedule {

Room room_to_ask(const Schedule &schedule, std::optional<std::size_t> row) {
    return row ? schedule.row(*row).room() : Room{};
}

RowChange put_row(Schedule &schedule, std::optional<std::size_t> row, RoomRow taken) {
    if (row) {
        schedule.replace(*row, std::move(taken));
        return {true, row};
    }
    schedule.add(std::move(taken));
    // Read after the add, so this is the new row's index.
    return {true, schedule.size() - 1};
}

RowChange change_room(Schedule &schedule, std::size_t row, Room room) {
    // The range test must come first: row() throws for an index past the end.
    if (row >= schedule.size() || room == schedule.row(row).room())
        return {};
    schedule.replace(row, schedule.row(row).with_room(std::move(room)));
    return {true, row};
}

RowChange duplicate_row(Schedule &schedule, std::optional<std::size_t> row) {
    if (!row)
        return {};
    schedule.duplicate(*row);
    return {true, *row + 1};
}

RowChange move_row(Schedule &schedule, std::optional<std::size_t> row, int by) {
    if (!row)
        return {};
    // Signed, so that row 0 moved by -1 gives -1 and is refused instead of wrapping to a huge
    // index.
    const auto to = static_cast<std::ptrdiff_t>(*row) + by;
    if (to < 0 || static_cast<std::size_t>(to) >= schedule.size())
        return {};
    schedule.move(*row, static_cast<std::size_t>(to));
    return {true, static_cast<std::size_t>(to)};
}

RowChange remove_row(Schedule &schedule, std::optional<std::size_t> row) {
    if (!row)
        return {};
    schedule.remove(*row);
    // Without this case size() - 1 below would wrap.
    if (schedule.empty())
        return {true, std::nullopt};
    // Removing row 4 of 5 leaves four rows, and min(4, 3) chooses 3; removing row 1 keeps 1, now
    // the following row.
    return {true, std::min(*row, schedule.size() - 1)};
}

RowChange undo(Schedule &schedule, std::optional<std::size_t> chosen) {
    if (!schedule.can_undo())
        return {};
    schedule.undo();
    if (chosen && *chosen < schedule.size())
        return {true, chosen};
    return {true, std::nullopt};
}

RowChange set_object_name(Schedule &schedule, std::string name) {
    if (name == schedule.object_name())
        return {};
    schedule.set_object_name(std::move(name));
    return {true, std::nullopt};
}

RowChange set_regime(Schedule &schedule, Regime regime) {
    if (regime == schedule.regime())
        return {};
    schedule.set_regime(std::move(regime));
    return {true, std::nullopt};
}

RowChange add_rooms(Schedule &schedule, const std::vector<Room> &rooms,
                    const programs::Program &program, const calc::CalculatorWindow &window) {
    const std::size_t first = schedule.size();
    // The rows are built in full before the schedule is touched, so a window that cannot be copied
    // throws and leaves it unchanged.
    std::vector<RoomRow> rows;
    rows.reserve(rooms.size());
    for (const Room &room : rooms)
        rows.emplace_back(room, program, window);
    schedule.add(std::move(rows));
    // An import without rooms leaves the size as it was, so there is no row to choose.
    if (first < schedule.size())
        return {true, first};
    return {true, std::nullopt};
}

} // namespace schedule
