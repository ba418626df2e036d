/*
 * Builds rows that own their device window outright: a window passed by reference is copied onto
 * the shared silent box, one passed by pointer is taken over.
 */
#include "room_row.h"

#include <stdexcept>

namespace schedule {
namespace {

class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

std::unique_ptr<calc::CalculatorWindow> kept_copy(const calc::CalculatorWindow &window) {
    return window.copy(quiet_box());
}

} // namespace

// It holds nothing: one box serves every row.
calc::MessageBox &quiet_box() {
    static QuietBox box;
    return box;
}

RoomRow::RoomRow(Room room, const programs::Program &program, const calc::CalculatorWindow &window)
    : room_(std::move(room)), program_(&program), device_(kept_copy(window)) {}

RoomRow::RoomRow(Room room, const programs::Program &program,
                 std::unique_ptr<calc::CalculatorWindow> window)
    : room_(std::move(room)), program_(&program), device_(std::move(window)) {
    // Needed because device() and the copy constructor dereference device_ unchecked.
    if (!device_)
        throw std::invalid_argument("no window");
}

// The other row must still own its window: a moved-from row has a null device_.
RoomRow::RoomRow(const RoomRow &other)
    : room_(other.room_), program_(other.program_), device_(kept_copy(*other.device_)) {}

RoomRow RoomRow::with_room(Room room) const {
    // The copying constructor gives the new row its own window.
    return RoomRow(std::move(room), *program_, *device_);
}

} // namespace schedule
