// One row of the room schedule: a room as the person described it (its
// name, heat loss and air temperature, as typed) and the device for it, a
// calculator window of one of the suite's programs, kept as it stood when
// the row was taken. A row never changes: changing a row puts a new one in
// its place.
#pragma once

#include "calculator_window.h"
#include "message_box.h"
#include "program.h"

#include <memory>
#include <string>
#include <string_view>

namespace schedule {

// The room's texts, as a person typed them.
struct Room {
    std::string name;
    std::string loss;       // heat loss, W
    std::string air = "20"; // room air temperature, °C
    friend bool operator==(const Room &, const Room &) = default;
};

// The box of the windows a row keeps: nothing presses them, and a copy made
// to be pressed or shown reports through a box of its own.
calc::MessageBox &quiet_box();

class RoomRow {
  public:
    // Keeps a copy of the window as it stands (an edit left open stays
    // open in it). The window must be one of the program's; a window that
    // cannot be copied throws std::invalid_argument.
    RoomRow(Room room, const programs::Program &program, const calc::CalculatorWindow &window);
    // Takes the window itself, which must report through quiet_box().
    RoomRow(Room room, const programs::Program &program,
            std::unique_ptr<calc::CalculatorWindow> window);
    RoomRow(const RoomRow &other);
    RoomRow &operator=(const RoomRow &) = delete;
    RoomRow(RoomRow &&) noexcept = default;
    RoomRow &operator=(RoomRow &&) noexcept = default;

    const Room &room() const { return room_; }
    const programs::Program &program() const { return *program_; }
    // The device's window; copy it (device().copy(box)) to open it again in
    // a view or to press it.
    const calc::CalculatorWindow &device() const { return *device_; }

    // The same device for another room.
    RoomRow with_room(Room room) const;

  private:
    Room room_;
    const programs::Program *program_;
    std::unique_ptr<calc::CalculatorWindow> device_;
};

} // namespace schedule
