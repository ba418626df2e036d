#include "stacking.h"

#include "frames.h"

#include <string_view>
#include <utility>

namespace view_geometry {
namespace {

class Stacker {
  public:
    explicit Stacker(const calc::Form &form)
        : form_(form), placed_(form.controls().size(), false) {}

    // Places the control, after its frame if that is not placed yet.
    void place(std::size_t index) {
        const calc::Control &control = form_.controls()[index];
        if (placed_[index] || control.kind == calc::ControlKind::Window)
            return;
        placed_[index] = true;
        if (const std::string_view frame = frame_of(form_, control); !frame.empty())
            place(index_of(frame));
        order_.push_back(index);
    }

    std::vector<std::size_t> take() { return std::move(order_); }

  private:
    std::size_t index_of(std::string_view name) const {
        const auto &controls = form_.controls();
        std::size_t i = 0;
        while (controls[i].name != name)
            ++i;
        return i;
    }

    const calc::Form &form_;
    std::vector<bool> placed_;
    std::vector<std::size_t> order_;
};

} // namespace

std::vector<std::size_t> stacking_order(const calc::Form &form) {
    Stacker stacker(form);
    for (std::size_t i = 0; i < form.controls().size(); ++i)
        stacker.place(i);
    return stacker.take();
}

} // namespace view_geometry
