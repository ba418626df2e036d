#include "radiator_window.h"

namespace calc {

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

} // namespace calc
