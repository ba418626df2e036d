/*
 * Keeps the device designation, the caption of the calculate button and the section inputs in step
 * with the calculation direction, taking the texts from the form as they stand at the call.
 */
#include "radiator_window.h"

#include "number_text.h"

namespace calc {

// Family A, depth 3, size 500 and count 12 give "A 3-500-12", or "A 3-500" without sections.
std::string radiator_designation(const Form &form, bool with_sections) {
    std::string designation =
        form.text("Combo2") + " " + form.text("Tip") + "-" + form.text("Combo1");
    if (with_sections)
        designation += "-" + form.text("Sekchia");
    return designation;
}

void update_output_designation(Form &form, std::string &pribor) {
    pribor = radiator_designation(form, true);
    form.set_text("cmdRaschet", "Произвести расчёт теплопроизводительности прибора " + pribor);
}

void update_selection_designation(Form &form, std::string &pribor) {
    pribor = radiator_designation(form, false);
    form.set_text("cmdRaschet", "Произвести расчёт количества секций прибора " + pribor);
}

void show_section_inputs(Form &form, bool output_direction) {
    form.set_visible("Cmd_sec_plus", output_direction);
    form.set_visible("Cmd_sec_minus", output_direction);
    form.set_text("Label7", output_direction ? "3. Количество секций по длине"
                                             : "3. Требуемая теплоотдача прибора вт.");
    form.set_visible("Label8", output_direction);
}

void switch_direction(Form &form, std::int16_t direction, std::int16_t lowest_sections,
                      std::string &pribor, const std::function<void()> &show_hint) {
    // Every direction other than 0 is treated as the search.
    const bool output_direction = direction == 0;
    show_section_inputs(form, output_direction);
    if (output_direction) {
        // The count is written before the designation, which reads it back from Sekchia.
        form.set_text("Sekchia", int16_text(lowest_sections));
        update_output_designation(form, pribor);
    } else {
        // Cleared first so that the old count cannot remain as a required output if the hint
        // writes nothing. show_hint must hold a function, as calling an empty one throws.
        form.set_text("Sekchia", "");
        show_hint();
        update_selection_designation(form, pribor);
    }
}

} // namespace calc
