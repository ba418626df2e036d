#include "stacking.h"

#include "frames.h"

#include <algorithm>
#include <string_view>

namespace view_geometry {
namespace {

class Stacker {
  public:
    explicit Stacker(const calc::Form &form)
        : controls_(form.controls()), window_(controls_.size()), first_(controls_.size()),
          inside_(controls_.size() + 1) {
        std::vector<std::size_t> container(controls_.size(), window_);
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            first_[i] = i;
            if (const std::string_view frame = frame_of(form, controls_[i]); !frame.empty())
                container[i] = index_of(frame);
        }
        // A frame takes the place of the first row inside it, at any depth.
        for (std::size_t i = 0; i < controls_.size(); ++i)
            for (std::size_t c = container[i]; c != window_; c = container[c])
                first_[c] = std::min(first_[c], i);
        for (std::size_t i = 0; i < controls_.size(); ++i)
            if (controls_[i].kind != calc::ControlKind::Window)
                inside_[container[i]].push_back(i);
        for (std::vector<std::size_t> &controls : inside_)
            std::sort(controls.begin(), controls.end(),
                      [this](std::size_t a, std::size_t b) { return lower(a, b); });
    }

    std::vector<std::size_t> order() const {
        std::vector<std::size_t> order;
        append(window_, order);
        return order;
    }

  private:
    // Labels first, each part by its place in the table.
    bool lower(std::size_t a, std::size_t b) const {
        const bool a_label = controls_[a].kind == calc::ControlKind::Label;
        const bool b_label = controls_[b].kind == calc::ControlKind::Label;
        return a_label != b_label ? a_label : first_[a] < first_[b];
    }

    // The controls inside the container, lowest first, each frame followed
    // by its own.
    void append(std::size_t container, std::vector<std::size_t> &order) const {
        for (const std::size_t i : inside_[container]) {
            order.push_back(i);
            append(i, order);
        }
    }

    std::size_t index_of(std::string_view name) const {
        std::size_t i = 0;
        while (controls_[i].name != name)
            ++i;
        return i;
    }

    const std::vector<calc::Control> &controls_;
    const std::size_t window_;                     // the key of the window itself
    std::vector<std::size_t> first_;               // the place each control takes
    std::vector<std::vector<std::size_t>> inside_; // by frame, the window last
};

} // namespace

std::vector<std::size_t> stacking_order(const calc::Form &form) {
    return Stacker(form).order();
}

} // namespace view_geometry
