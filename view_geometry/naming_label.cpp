/*
 * Picks, in one pass over the form's controls, the label that shares the most height with a
 * control.
 */
#include "naming_label.h"

#include "frames.h"

#include <algorithm>

namespace view_geometry {
namespace {

// Twips of height that two places share.
int shared_height(const calc::Twips &a, const calc::Twips &b) {
    // Zero or less when the places only touch or lie apart: tops 0 and 300, both 200 high, give
    // 200 - 300 = -100.
    return std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
}

} // namespace

std::optional<std::size_t> naming_label(const calc::Form &form, const calc::Control &control) {
    const auto &controls = form.controls();
    std::optional<std::size_t> best;
    int best_shared = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const calc::Control &label = controls[i];
        if (label.kind != calc::ControlKind::Label || label.place.left >= control.place.left)
            continue;
        const int shared = shared_height(label.place, control.place);
        if (shared <= 0 || frame_of(form, label) != frame_of(form, control))
            continue;
        // On a full tie in shared height and left edge the earlier label in the table stays.
        if (!best || shared > best_shared ||
            (shared == best_shared && label.place.left > controls[*best].place.left)) {
            best = i;
            best_shared = shared;
        }
    }
    return best;
}

} // namespace view_geometry
