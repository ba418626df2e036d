// The order Tab goes through a window: down the window as a reader goes.
// The window's controls and frames stand in rows (those whose heights
// overlap share a row), each row read from left to right; a frame's
// controls are read the same way inside it and take the frame's place.
// A control that stands beside a frame, in the frame's row, is read in the
// line of the frame it stands in, as a reader reads across to it: the
// required output of tilvar_calc beside the inlet temperature.
#pragma once

#include "form.h"

#include <cstddef>
#include <vector>

namespace view_geometry {

// Text boxes, lists, buttons and check boxes are tab stops; labels, frames,
// pictures and lines are not.
bool takes_tab_stop(calc::ControlKind kind);

// The indices into form.controls() of every tab stop, in the order Tab
// visits them. A hidden stop keeps its place: a view passes over it while
// it is hidden.
std::vector<std::size_t> tab_order(const calc::Form &form);

} // namespace view_geometry
