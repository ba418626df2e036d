/*
 * Keeps the radiator's designation, the calculate button's caption and the section inputs in step
 * with the calculation direction. The designation is assembled from the current texts of the form
 * each time, stored in the caller's pribor and repeated in the caption. Boxes must therefore be
 * filled before the designation is updated.
 */
#include "radiator_designation.h"
#include "radiator_names.h"

#include "number_text.h"

namespace calc {

// Texts "X", "3", "500" and "7" give "X 3-500-7", or "X 3-500" without the sections. Empty texts
// are not skipped, so their separators remain.
std::string radiator_designation(const Form &form, bool with_sections) {
    std::string designation = form.text(radiator_ctl::Combo2) + " " + form.text(radiator_ctl::Tip) +
                              "-" + form.text(radiator_ctl::Combo1);
    if (with_sections)
        designation += "-" + form.text(radiator_ctl::Sekchia);
    return designation;
}

void update_output_designation(Form &form, std::string &pribor) {
    pribor = radiator_designation(form, true);
    form.set_text(ctl::cmdRaschet, "Произвести расчёт теплопроизводительности прибора " + pribor);
}

void update_selection_designation(Form &form, std::string &pribor) {
    pribor = radiator_designation(form, false);
    form.set_text(ctl::cmdRaschet, "Произвести расчёт количества секций прибора " + pribor);
}

void show_section_inputs(Form &form, bool output_direction) {
    form.set_visible(radiator_ctl::Cmd_sec_plus, output_direction);
    form.set_visible(radiator_ctl::Cmd_sec_minus, output_direction);
    form.set_text(radiator_ctl::Label7,
                  output_direction ? sections_caption : "3. Требуемая теплоотдача прибора вт.");
    form.set_visible(radiator_ctl::Label8, output_direction);
}

void switch_direction(Form &form, Direction direction, std::int16_t lowest_sections,
                      std::string &pribor, const std::function<void()> &show_hint) {
    const bool output_direction = direction == Direction::output;
    show_section_inputs(form, output_direction);
    if (output_direction) {
        // Must precede the update below, which reads the count back from this box.
        form.set_text(radiator_ctl::Sekchia, int16_text(lowest_sections));
        update_output_designation(form, pribor);
    } else {
        // Emptied before the hint runs, so that clearing cannot wipe a text the hint puts there.
        // The designation for this direction leaves the box out, and show_hint must hold a
        // callable.
        form.set_text(radiator_ctl::Sekchia, "");
        show_hint();
        update_selection_designation(form, pribor);
    }
}

} // namespace calc
