// The label that names a box or list for people (a screen reader says its
// caption, never the control's name): in the same frame or window, to the
// left of the control and level with it. Where two labels reach its
// height, the one level with more of it; then the nearer.
#pragma once

#include "form.h"

#include <cstddef>
#include <optional>

namespace view_geometry {

// An index into form.controls(); nothing where no label stands so.
std::optional<std::size_t> naming_label(const calc::Form &form, const calc::Control &control);

} // namespace view_geometry
