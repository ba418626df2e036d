// Which frame a control stands in. A control whose parent the table lacks,
// or whose parent is the window itself, stands in the window.
#pragma once

#include "form.h"

#include <string_view>

namespace view_geometry {

// The name of the control's frame (or picture), "" for the window.
std::string_view frame_of(const calc::Form &form, const calc::Control &control);

// The frame (or picture) itself, nullptr for the window.
const calc::Control *frame_control(const calc::Form &form, const calc::Control &control);

} // namespace view_geometry
