#include "ln_calc_window.h"

#include "ln_catalogue.h"
#include "ln_controls.h"
#include "number_text.h"
#include "output_hint.h"
#include "radiator_chain.h"
#include "radiator_window.h"
#include "step_box.h"
#include "temperature_head.h"

namespace ln {

using calc::read_number;

LnCalcWindow::LnCalcWindow(char decimal_separator, calc::MessageBox &message_box)
    : LnWindowBase(ln_calc_controls, decimal_separator, message_box) {
    expose("Napr_rasch", &Napr_rasch);
    expose("Q_rasch007", &Q_rasch007);
    calc::Form &f = form();
    f.on_click("Combo1", [this] { size_picked(); });
    f.on_click("Combo2", [this] { family_picked(); });
    f.on_click("Combo3", [this] { direction_picked(); });
    f.on_change("Sekchia", [this] { sections_changed(); });
    f.on_change("Tip", [this] { columns_changed(); });
    f.on_click("cmdRaschet", [this] { calculate(); });
}

void LnCalcWindow::activate() {
    calc::Form &f = form();
    UpDown_Tip_Min = 1;
    UpDown_Tip_Max = 4;
    UpDown_sec_Min = 8;
    UpDown_sec_Max = 50;
    f.set_text("Cmd_sec_minus", calc::minus_caption);
    f.set_text("Cmd_tip_minus", calc::minus_caption);
    f.set_text("Tip", calc::int16_text(UpDown_Tip_Min));
    f.add_item("Combo3", "теплоотдачи прибора");
    f.add_item("Combo3", "по заданной теплоотдаче");
    f.set_text("Combo3", "теплоотдачи прибора");
    Napr_rasch = 0;
    fill_family_and_sizes();
    f.set_text("Label7", "3. Количество секций по длине");
    f.set_text("Sekchia", calc::int16_text(UpDown_sec_Min));
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

void LnCalcWindow::update_selection_designation() {
    calc::update_selection_designation(form(), Pribor);
}

void LnCalcWindow::update_designation_of_direction() {
    if (Napr_rasch == 0)
        update_output_designation();
    else if (Napr_rasch == 1)
        update_selection_designation();
}

// Q_rasch007 is 0, and the result false, when the largest output cannot be
// computed from what the window holds (temperatures without a flow, a
// negative head, numbers out of range).
bool LnCalcWindow::compute_max_output() {
    const calc::Form &f = form();
    const auto c = calc::round_to_int16(read_number(f.text("Tip")));
    const auto m = calc::round_to_int16(read_number(f.text("Combo1")));
    Q_rasch007 = 0;
    if (!c || !m)
        return false;
    const calc::CoolantTemperatures t = calc::read_coolant_temperatures(f);
    const auto q =
        calc::max_radiator_output(program.catalogue_for(*c, *m), calc::radiator_exponent(*c, *m),
                                  UpDown_sec_Max, Delta_T, t.inlet, t.outlet);
    if (q)
        Q_rasch007 = *q;
    return q.has_value();
}

// Without a largest output the hint shows no number.
void LnCalcWindow::show_max_output_hint() {
    const bool computed = compute_max_output();
    form().set_text("Sekchia", computed ? calc::output_hint(Q_rasch007, 30, separator()) : "");
}

void LnCalcWindow::size_picked() {
    apply_size_limits(Napr_rasch == 0);
    if (Napr_rasch == 1)
        show_max_output_hint();
    update_designation_of_direction();
}

void LnCalcWindow::family_picked() {
    update_designation_of_direction();
}

void LnCalcWindow::direction_picked() {
    Napr_rasch = static_cast<std::int16_t>(form().at("Combo3").index);
    calc::switch_direction(form(), Napr_rasch, UpDown_sec_Min, Pribor,
                           [this] { show_max_output_hint(); });
}

void LnCalcWindow::sections_changed() {
    if (Napr_rasch == 1)
        return;
    if (Napr_rasch == 0)
        check_section_count();
    update_output_designation();
}

void LnCalcWindow::columns_changed() {
    calc::Form &f = form();
    const double m = read_number(f.text("Combo1"));
    if (read_number(f.text("Tip")) > 5 && m < 600) {
        message("Конструкция прибора не допускает количество колонок по глубине больше 5",
                calc::no_icon);
        f.set_text("Tip", "5");
    }
    if (read_number(f.text("Tip")) > 3 && m > 600 && m <= 2000)
        f.set_text("Tip", "3");
    if (Napr_rasch == 1)
        show_max_output_hint();
    update_designation_of_direction();
}

void LnCalcWindow::calculate() {
    if (Napr_rasch == 0)
        calc::calculate_device_output(*this, program, Delta_T, Pribor, true);
    else if (Napr_rasch == 1)
        calc::calculate_section_count(*this, program, Delta_T, UpDown_sec_Min, UpDown_sec_Max);
}

std::unique_ptr<calc::CalculatorWindow> make_ln_calc(char decimal_separator,
                                                     calc::MessageBox &message_box) {
    return std::make_unique<LnCalcWindow>(decimal_separator, message_box);
}

} // namespace ln
