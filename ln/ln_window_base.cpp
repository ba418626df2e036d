/*
 * Holds what both window editions share: the bounds, the designation, the steppers and the path of
 * a calculation. Picking a size changes the bounds, which the steppers and the section check then
 * use. A press reads the boxes into one input, runs it through the catalogue and shows the result.
 * The derived windows decide when each step happens and must fill the lists and set the starting
 * bounds on activation.
 */
#include "ln_window_base.h"
#include "ln_names.h"

#include "ln_catalogue.h"
#include "ln_controls.h"
#include "number_text.h"
#include "radiator_window.h"
#include "step_box.h"
#include "temperature_head.h"

namespace ln {

using calc::read_number;
using calc::saturate_to_int16;

// Adapts the lookup to the signature the shared calculation expects; the first argument, the
// family, is dropped because it does not affect the output.
const calc::RadiatorCatalogueFunctions LnWindowBase::catalogue{
    [](std::int16_t, std::int16_t columns, std::int16_t size, std::int16_t sections) {
        return ln_nominal_output(columns, size, sections);
    },
    ln_section_factor};

// The four steppers of both editions.
const std::array<calc::StepperRow<LnWindowBase>, 4> LnWindowBase::steppers{{
    {ctl::Cmd_sec_minus, ctl::Sekchia, calc::StepDirection::down, 1, &LnWindowBase::UpDown_sec_Min,
     0, "Секций не может быть меньше ", true, "", "Ограничение по секциям прибора ЛН"},
    {ctl::Cmd_sec_plus, ctl::Sekchia, calc::StepDirection::up, 1, &LnWindowBase::UpDown_sec_Max, 0,
     "Секций не может быть больше ", true, "", "Ограничение по секциям прибора ЛН"},
    {ctl::Cmd_tip_minus, ctl::Tip, calc::StepDirection::down, 1, &LnWindowBase::UpDown_Tip_Min, 0,
     "Тип прибора не может быть меньше ", true, "", "Ограничение по типу прибора ЛН"},
    {ctl::Cmd_tip_plus, ctl::Tip, calc::StepDirection::up, 1, &LnWindowBase::UpDown_Tip_Max, 0,
     "Тип прибора не может быть больше ", true, "", "Ограничение по типу прибора ЛН"},
}};

LnWindowBase::LnWindowBase(std::span<const calc::ControlRow> controls, char decimal_separator,
                           calc::MessageBox &message_box)
    : CalculatorWindow(controls, decimal_separator, message_box) {
    // The addresses of the members are handed over, so these fields must stay in place for as long
    // as the exposed names are in use.
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    expose("UpDown_Tip_Min", &UpDown_Tip_Min);
    expose("UpDown_Tip_Max", &UpDown_Tip_Max);
    expose("UpDown_sec_Min", &UpDown_sec_Min);
    expose("UpDown_sec_Max", &UpDown_sec_Max);
    // The rows name their bounds by member pointer, not by value, so one constant table serves
    // every window object although the bounds differ with the size.
    calc::install_steppers(*this, steppers);
    calc::connect_temperature_boxes(*this, Delta_T);
}

void LnWindowBase::update_output_designation() {
    calc::update_output_designation(form(), Pribor);
}

void LnWindowBase::apply_size_limits(bool keep_section_count) {
    calc::Form &f = form();
    // Saturating keeps an oversized number large instead of failing: 40000 typed as columns still
    // counts as more than 3 below.
    const std::int16_t c = saturate_to_int16(read_number(f.text(ctl::Tip)));
    const std::int16_t m = saturate_to_int16(read_number(f.text(ctl::Combo1)));
    // Sizes between the two ranges, and those outside them, change no bound.
    if (m >= 300 && m <= 500) {
        UpDown_sec_Min = 8;
        UpDown_sec_Max = 50;
        if (keep_section_count && read_number(f.text(ctl::Sekchia)) < 8)
            f.set_text(ctl::Sekchia, "8");
        // The general bound of 50 is set first and narrowed here for one combination, so 40
        // sections at 500 mm with 4 columns become 35.
        if (m == 500 && c == 4) {
            UpDown_sec_Max = 35;
            if (keep_section_count && read_number(f.text(ctl::Sekchia)) > 35)
                f.set_text(ctl::Sekchia, "35");
        }
    } else if (m >= 750 && m <= 2000) {
        UpDown_sec_Min = 4;
        UpDown_sec_Max = 16;
        if (keep_section_count && read_number(f.text(ctl::Sekchia)) > 16)
            f.set_text(ctl::Sekchia, "16");
        // The box is corrected in either direction, unlike Sekchia, because it holds a column
        // count in both.
        if (c > 3)
            f.set_text(ctl::Tip, "3");
        UpDown_Tip_Max = 3;
    }
}

void LnWindowBase::check_section_count() {
    calc::Form &f = form();
    // Only the upper bound is enforced while typing. With a bound of 16, a typed 20 is reported
    // and becomes 16, which passes this test if the handler runs again.
    if (read_number(f.text(ctl::Sekchia)) > UpDown_sec_Max) {
        message("Конструкция прибора не допускает количество секций больше " +
                    calc::int16_text(UpDown_sec_Max),
                calc::information_icon, "Ограничение количества секций прибора");
        f.set_text(ctl::Sekchia, calc::int16_text(UpDown_sec_Max));
    }
}

void LnWindowBase::fill_family_and_sizes() {
    calc::Form &f = form();
    for (const char *family : {"ЛН", "ЛНД"})
        f.add_item(ctl::Combo2, family);
    // The starting texts are entries of the lists just filled, and 300 is a size the catalogue
    // knows.
    f.set_text(ctl::Combo2, "ЛН");
    for (const char *size : {"300", "500", "750", "900", "1000", "1200", "1500", "1750", "2000"})
        f.add_item(ctl::Combo1, size);
    f.set_text(ctl::Combo1, "300");
}

} // namespace ln

namespace ln {

bool LnWindowBase::press(calc::Direction direction, bool write_flow_line) {
    // The window supplies the direction, Delta_T and the section bounds; the other numbers start
    // at 0. If the boxes cannot be read, the press ends before anything is calculated or shown.
    const auto input = calc::read_radiator_boxes(
        *this, "Количество колонок по глубине",
        {direction, 0, 0, 0, 0, 0, 0, 0, Delta_T, UpDown_sec_Min, UpDown_sec_Max});
    if (!input)
        return false;
    const calc::RadiatorPressResult r = calc::press_radiator(*input, catalogue);
    // In the size direction the section count is known only after the calculation, so the
    // designation is built from r.sections. In the output direction Pribor already describes the
    // given device.
    const std::string designation = direction == calc::Direction::size
                                        ? calc::found_device_designation(form(), r.sections)
                                        : Pribor;
    return calc::show_radiator_result(*this, r, designation, write_flow_line);
}

} // namespace ln
