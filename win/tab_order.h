// The order in which Tab goes through a window: the controls stand in rows
// (those whose heights overlap share a row), each row read from left to
// right, the rows from top to bottom; a frame's controls are read the same
// way inside it and take the frame's place.
#pragma once

#include "form.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace win {

// A text box, list, push button or check box.
bool takes_focus(calc::ControlKind kind);

// The container a control stands in: the name of its frame or picture, or
// "" for the window (also for a parent the table lacks).
std::string_view container_of(const calc::Form &form, const calc::Control &control);

// Indices into form.controls() of the controls that take the focus, in Tab
// order.
std::vector<std::size_t> tab_stops(const calc::Form &form);

} // namespace win
