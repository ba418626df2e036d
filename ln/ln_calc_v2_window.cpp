/*
 * Runs the output-only window: edits and picks in the boxes correct the input and refresh the
 * device designation, and the button starts the calculation. The handlers are connected at
 * construction, while bounds, lists and starting texts are set on activation. Limits, steppers and
 * the calculation itself come from the base class.
 */
#include "ln_calc_v2_window.h"
#include "ln_names.h"

#include "ln_controls.h"
#include "number_text.h"
#include "step_box.h"
#include "temperature_head.h"

namespace ln {

LnCalcV2Window::LnCalcV2Window(char decimal_separator, calc::MessageBox &message_box)
    : LnWindowBase(ln_calc_v2_controls, decimal_separator, message_box) {
    calc::Form &f = form();
    f.on_click(ctl::Combo1, [this] { size_picked(); });
    f.on_click(ctl::Combo2, [this] { update_output_designation(); });
    f.on_change(ctl::Sekchia, [this] { sections_changed(); });
    f.on_change(ctl::Tip, [this] { columns_changed(); });
    f.on_click(ctl::cmdRaschet, [this] { calculate(); });
}

void LnCalcV2Window::activate() {
    calc::Form &f = form();
    // The bounds come before the texts because the handler of Sekchia compares its text with
    // UpDown_sec_Max.
    UpDown_Tip_Min = 1;
    UpDown_Tip_Max = 5;
    UpDown_sec_Min = 8;
    UpDown_sec_Max = 50;
    f.set_text(ctl::Cmd_sec_minus, calc::minus_caption);
    f.set_text(ctl::Cmd_tip_minus, calc::minus_caption);
    f.set_text(ctl::Tip, "1");
    fill_family_and_sizes();
    f.set_text(ctl::Sekchia, "8");
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

void LnCalcV2Window::size_picked() {
    // The limits go first, since they may rewrite Tip and Sekchia; the designation is then
    // refreshed from the corrected boxes. Passing true lets the section count be corrected, as
    // this window has no other direction.
    apply_size_limits(true);
    update_output_designation();
}

void LnCalcV2Window::sections_changed() {
    check_section_count();
    update_output_designation();
}

// No three-column rule here: 4 or 5 columns can be typed at any size.
void LnCalcV2Window::columns_changed() {
    calc::Form &f = form();
    // A typed 6 is reported and replaced by 5; 5 itself passes, so writing it back cannot raise
    // the message again.
    if (calc::read_number(f.text(ctl::Tip)) > 5) {
        message("Конструкция прибора не допускает количество колонок по глубине больше 5",
                calc::no_icon);
        f.set_text(ctl::Tip, "5");
    }
    update_output_designation();
}

void LnCalcV2Window::calculate() {
    // The flow line is not written because this window's control table has none.
    press(calc::Direction::output, false);
}

std::unique_ptr<calc::CalculatorWindow> make_ln_calc_v2(char decimal_separator,
                                                        calc::MessageBox &message_box) {
    return std::make_unique<LnCalcV2Window>(decimal_separator, message_box);
}

} // namespace ln
