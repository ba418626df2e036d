// The order in which the controls of a window lie on each other. Inside
// its frame or window a label lies under every other control, as the
// labels of the desktop these windows come from are drawn on their frame
// itself: a caption that reaches under its box, list or button never
// covers its edge. Apart from that each control lies over those before it
// in the table and under those after it; a frame (or picture) takes its
// own row's place or, when one of its controls comes before it in the
// table, the place of the first of them.
#pragma once

#include "form.h"

#include <cstddef>
#include <vector>

namespace view_geometry {

// The indices into form.controls() of every control but the window, the
// lowest first. Each frame comes before its controls, so a view that makes
// its widgets in this order finds every frame already made.
std::vector<std::size_t> stacking_order(const calc::Form &form);

} // namespace view_geometry
