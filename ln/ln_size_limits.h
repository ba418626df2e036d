// The bounds that a picked mounting size sets in both ЛН/ЛНД editions.
#pragma once

#include "form.h"
#include "sectional_radiator_settings.h"

namespace ln {

// 300 to 500 mm: sections 8 to 50 (35 at most for 500 mm with 4 columns);
// 750 to 2000 mm: sections 4 to 16 and columns at most 3. In the output
// direction the section count is brought within the new bounds.
void apply_ln_size_limits(calc::Form &form, calc::RadiatorBounds &bounds,
                          calc::Direction direction);

} // namespace ln
