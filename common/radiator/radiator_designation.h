// What the radiator windows with a designation of family, depth, size and
// section count share: the designation texts and the section inputs that
// the calculation direction shows or hides.
#pragma once

#include "direction.h"
#include "form.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace calc {

// The caption of the section box in the output direction.
inline constexpr std::string_view sections_caption = "3. Количество секций по длине";

// Combo2 + " " + Tip + "-" + Combo1, then "-" + Sekchia when with_sections:
// the texts as they stand.
std::string radiator_designation(const Form &form, bool with_sections);

// Pribor with the section count, shown in the calculate button's caption.
void update_output_designation(Form &form, std::string &pribor);

// Pribor without the section count, for the section search.
void update_selection_designation(Form &form, std::string &pribor);

// The output direction shows the section steppers and the flow line and
// names Sekchia the section count; the search direction hides them and
// names it the required output.
void show_section_inputs(Form &form, bool output_direction);

// The pick of a direction in Combo3: 0 shows the section inputs with the
// lowest section count, 1 empties Sekchia for the required output and
// writes the program's hint; then the designation of that direction.
void switch_direction(Form &form, Direction direction, std::int16_t lowest_sections,
                      std::string &pribor, const std::function<void()> &show_hint);

} // namespace calc
