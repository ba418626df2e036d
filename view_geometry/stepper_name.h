// What a screen reader says for a stepper button, the "+" or the dash
// beside a box: what the press does to the number in the box, in the
// words of the box's own label ("Увеличить количество секций",
// "Уменьшить длину"). A "+" raises the number, a dash lowers it; the box
// is the text box level with the button to its left in the same frame; what
// the box holds is read from the caption of the label that names it.
#pragma once

#include "form.h"

#include <optional>
#include <string>

namespace view_geometry {

// Nothing for a control that is no stepper, or whose box's label names
// nothing that steps (the box's caption while it holds a required output).
std::optional<std::string> stepper_name(const calc::Form &form, const calc::Control &button);

} // namespace view_geometry
