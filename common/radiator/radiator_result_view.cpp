/*
 * Moves values between the window's boxes and the press: the boxes are read into an input before
 * the calculation, and its result becomes messages, result lines and rows for the calculation
 * sheet. Reading stops at the first box that fails, so one call warns about one box at most.
 * Showing goes from the not-found notice through the refusal to the lines, and a refusal leaves
 * the lines already in the window as they were.
 */
#include "radiator_result_view.h"
#include "radiator_names.h"

#include "input_errors.h"
#include "number_text.h"
#include "result_lines.h"
#include "temperature_head.h"

#include <array>

namespace calc {
namespace {

struct RefusalWarning {
    RadiatorRefusal refusal;
    void (*warn)(CalculatorWindow &);
};

// The size is fixed at 7: a new refusal needs its own row and a larger count, and a count above
// the number of rows would leave entries whose warn is null.
constexpr std::array<RefusalWarning, 7> refusal_warnings{{
    {RadiatorRefusal::inlet_not_above_outlet, report_inlet_not_above_outlet},
    {RadiatorRefusal::head_out_of_range, report_head_out_of_range},
    {RadiatorRefusal::negative_head, report_negative_head},
    {RadiatorRefusal::zero_head_for_selection, report_zero_head_for_selection},
    {RadiatorRefusal::required_output_out_of_range, report_required_output_out_of_range},
    {RadiatorRefusal::nominal_overflow, report_nominal_overflow},
    {RadiatorRefusal::result_out_of_range, report_result_out_of_range},
}};

// A refusal without a row shows no message here, though show_radiator_result still returns false
// for it.
void warn_of(CalculatorWindow &window, RadiatorRefusal refusal) {
    for (const RefusalWarning &w : refusal_warnings)
        if (w.refusal == refusal)
            w.warn(window);
}

} // namespace

std::optional<RadiatorPressInput> read_radiator_boxes(CalculatorWindow &window,
                                                      std::string_view depth_field,
                                                      RadiatorPressInput input) {
    const auto depth = read_int16_input(window, radiator_ctl::Tip, depth_field);
    if (!depth)
        return std::nullopt;
    const auto size = read_int16_input(window, radiator_ctl::Combo1, "Монтажный размер");
    if (!size)
        return std::nullopt;
    input.depth = *depth;
    input.size = *size;
    const Form &form = window.form();
    // Sekchia holds an output in this direction, so it is read as a plain number without the
    // 16-bit check, and input.sections keeps the value the caller gave.
    if (input.direction == Direction::size) {
        input.required_output = form.number(radiator_ctl::Sekchia);
    } else {
        const auto sections = read_int16_input(window, radiator_ctl::Sekchia, "Количество секций");
        if (!sections)
            return std::nullopt;
        input.sections = *sections;
    }
    const CoolantTemperatures t = read_coolant_temperatures(form);
    input.inlet = t.inlet;
    input.outlet = t.outlet;
    return input;
}

std::string found_device_designation(const Form &form, std::int16_t sections) {
    return form.text(radiator_ctl::Combo2) + " " + form.text(radiator_ctl::Tip) + "-" +
           form.text(radiator_ctl::Combo1) + "-" + int16_text(sections);
}

bool show_radiator_result(CalculatorWindow &window, const RadiatorPressResult &result,
                          const std::string &designation, bool write_flow_line) {
    // Not found does not end the showing: when there is no refusal, the result line still follows
    // the notice.
    if (result.not_found)
        show_not_found(window);
    if (result.refusal) {
        warn_of(window, *result.refusal);
        return false;
    }
    Form &form = window.form();
    form.set_text(ctl::Label5,
                  result_line(designation, result.output.corrected, window.separator()));
    if (write_flow_line)
        form.set_text(radiator_ctl::Label8, flow_line(result.output.flow, window.separator()));
    return true;
}

std::vector<SheetEntry> radiator_sheet_entries(const RadiatorPressResult &result,
                                               std::string_view required_output, char separator) {
    std::vector<SheetEntry> used;
    // The required and the rated output appear together or not at all, both depending on
    // rated_output; without it the required_output text passed in is not used.
    if (result.rated_output)
        used.push_back({"Требуемая теплоотдача прибора, вт.", std::string(required_output)});
    used.push_back({"Показатель степени n", single_text(result.exponent, separator)});
    if (result.rated_output)
        used.push_back({"Требуемая номинальная теплоотдача прибора, вт.",
                        single_text(*result.rated_output, separator)});
    used.push_back(
        {"Коэффициент количества секций", single_text(result.section_factor, separator)});
    used.push_back(
        {"Номинальная теплоотдача прибора, вт.", single_text(result.nominal_output, separator)});
    return used;
}

} // namespace calc
