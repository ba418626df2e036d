/*
 * Runs the window with two directions: the output of a given device, or the section count for a
 * required output. Napr_rasch holds the current direction, and the handlers branch on it because
 * Sekchia changes meaning: it holds a section count in the first direction and the output hint or
 * required output in the second. A change of size or columns therefore either rechecks the input
 * or recomputes the largest output for the hint. The button passes the direction on to the
 * calculation in the base class.
 */
#include "ln_calc_window.h"
#include "ln_names.h"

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
    // These two fields exist only in this window, so they are exposed here; the base constructor
    // has already exposed the shared ones.
    expose("Napr_rasch", &Napr_rasch);
    expose("Q_rasch007", &Q_rasch007);
    calc::Form &f = form();
    f.on_click(ctl::Combo1, [this] { size_picked(); });
    f.on_click(ctl::Combo2, [this] { family_picked(); });
    f.on_click(ctl::Combo3, [this] { direction_picked(); });
    f.on_change(ctl::Sekchia, [this] { sections_changed(); });
    f.on_change(ctl::Tip, [this] { columns_changed(); });
    f.on_click(ctl::cmdRaschet, [this] { calculate(); });
}

void LnCalcWindow::activate() {
    calc::Form &f = form();
    UpDown_Tip_Min = 1;
    UpDown_Tip_Max = 4;
    UpDown_sec_Min = 8;
    UpDown_sec_Max = 50;
    f.set_text(ctl::Cmd_sec_minus, calc::minus_caption);
    f.set_text(ctl::Cmd_tip_minus, calc::minus_caption);
    f.set_text(ctl::Tip, calc::int16_text(UpDown_Tip_Min));
    f.add_item(ctl::Combo3, "теплоотдачи прибора");
    f.add_item(ctl::Combo3, "по заданной теплоотдаче");
    f.set_text(ctl::Combo3, "теплоотдачи прибора");
    // The direction is set before the lists and Sekchia are filled, because their handlers choose
    // their action by it.
    Napr_rasch = calc::Direction::output;
    fill_family_and_sizes();
    f.set_text(ctl::Label7, "3. Количество секций по длине");
    f.set_text(ctl::Sekchia, calc::int16_text(UpDown_sec_Min));
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

void LnCalcWindow::update_selection_designation() {
    calc::update_selection_designation(form(), Pribor);
}

void LnCalcWindow::update_designation_of_direction() {
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
    else if (Napr_rasch == calc::Direction::size)
        update_selection_designation();
}

// Q_rasch007 is 0, and the result false, when the largest output cannot be
// computed from what the window holds (temperatures without a flow, a
// negative head, numbers out of range).
bool LnCalcWindow::compute_max_output() {
    const calc::Form &f = form();
    const auto c = calc::round_to_int16(read_number(f.text(ctl::Tip)));
    const auto m = calc::round_to_int16(read_number(f.text(ctl::Combo1)));
    // Cleared before the first early return, so a failed attempt cannot leave the previous
    // device's output behind.
    Q_rasch007 = 0;
    if (!c || !m)
        return false;
    const calc::CoolantTemperatures t = calc::read_coolant_temperatures(f);
    // The family index is fixed at 0 because the catalogue ignores it. UpDown_sec_Max supplies the
    // section count for the largest output, so the size limits must be up to date before this
    // call.
    const auto q = calc::max_radiator_output(calc::bind_catalogue(catalogue, 0, *c, *m),
                                             calc::radiator_exponent(*c, *m), UpDown_sec_Max,
                                             Delta_T, t.inlet, t.outlet);
    if (q)
        Q_rasch007 = *q;
    return q.has_value();
}

// Without a largest output the hint shows no number.
void LnCalcWindow::show_max_output_hint() {
    const bool computed = compute_max_output();
    // The hint goes into Sekchia itself, which is why the handler of that box must not treat its
    // text as a section count in the size direction.
    form().set_text(ctl::Sekchia, computed ? calc::output_hint(Q_rasch007, 30, separator()) : "");
}

void LnCalcWindow::size_picked() {
    // Only in the output direction may the limits correct Sekchia; otherwise a required output of,
    // say, 900 would be cut to 16 as if it were sections. The new upper bound must also be in
    // place before the hint is computed from it.
    apply_size_limits(Napr_rasch == calc::Direction::output);
    if (Napr_rasch == calc::Direction::size)
        show_max_output_hint();
    update_designation_of_direction();
}

void LnCalcWindow::family_picked() {
    update_designation_of_direction();
}

void LnCalcWindow::direction_picked() {
    // Stored before the switch, so that handlers and the hint callback already see the new
    // direction.
    Napr_rasch = calc::direction_of_index(form().at(ctl::Combo3).index);
    calc::switch_direction(form(), Napr_rasch, UpDown_sec_Min, Pribor,
                           [this] { show_max_output_hint(); });
}

void LnCalcWindow::sections_changed() {
    // Here the box holds an output or its hint, so neither the section bound nor the designation
    // applies.
    if (Napr_rasch == calc::Direction::size)
        return;
    if (Napr_rasch == calc::Direction::output)
        check_section_count();
    update_output_designation();
}

void LnCalcWindow::columns_changed() {
    calc::Form &f = form();
    const double m = read_number(f.text(ctl::Combo1));
    // The column limit depends on the size: 6 typed at 500 becomes 5 with a message, while 4 typed
    // at 750 becomes 3 silently. Tip is read again for the second test because the first may have
    // rewritten it.
    if (read_number(f.text(ctl::Tip)) > 5 && m < 600) {
        message("Конструкция прибора не допускает количество колонок по глубине больше 5",
                calc::no_icon);
        f.set_text(ctl::Tip, "5");
    }
    if (read_number(f.text(ctl::Tip)) > 3 && m > 600 && m <= 2000)
        f.set_text(ctl::Tip, "3");
    // The largest output depends on the columns, so the hint is renewed after Tip has been
    // corrected.
    if (Napr_rasch == calc::Direction::size)
        show_max_output_hint();
    update_designation_of_direction();
}

void LnCalcWindow::calculate() {
    // The flow line is requested only for the output direction. Any other value of Napr_rasch
    // starts nothing.
    if (Napr_rasch == calc::Direction::output)
        press(calc::Direction::output, true);
    else if (Napr_rasch == calc::Direction::size)
        press(calc::Direction::size, false);
}

std::unique_ptr<calc::CalculatorWindow> make_ln_calc(char decimal_separator,
                                                     calc::MessageBox &message_box) {
    return std::make_unique<LnCalcWindow>(decimal_separator, message_box);
}

} // namespace ln
