/*
 * Carries out a press in either direction directly on the window: the device is read first, then
 * the temperatures are checked, then the output is computed and written. Each step that fails
 * shows its own warning and ends the press, so the result lines change only after every check has
 * passed. Both directions share the reading, the temperature checks and the final output
 * calculation; the search adds the step from a required output to a section count.
 */
#include "radiator_calculation.h"
#include "radiator_names.h"

#include "input_errors.h"
#include "number_text.h"
#include "result_lines.h"
#include "temperature_head.h"

#include <cmath>
#include <optional>

namespace calc {
namespace {

struct Device {
    std::int16_t depth;
    std::int16_t size;
    float exponent;
    RadiatorCatalogue catalogue;
};

// The exponent and the catalogue both depend on depth and size, so they are fixed here once and
// used for every section count tried.
std::optional<Device> read_device(CalculatorWindow &window, const RadiatorProgram &program) {
    const auto depth = read_int16_input(window, ctl::Tip, program.depth_field);
    if (!depth)
        return std::nullopt;
    const auto size = read_int16_input(window, ctl::Combo1, "Монтажный размер");
    if (!size)
        return std::nullopt;
    return Device{*depth, *size, radiator_exponent(*depth, *size),
                  program.catalogue_for(*depth, *size)};
}

// The temperatures must give a positive coolant flow and a head the power
// law can take: not below 0, and above 0 when the output is inverted.
bool temperatures_accepted(CalculatorWindow &window, float delta_t, const CoolantTemperatures &t,
                           bool inverting) {
    // Written as a negated comparison so that NaN is refused along with equal temperatures: 70 and
    // 70 fails, 90 and 70 passes.
    if (!(t.inlet > t.outlet)) {
        report_inlet_not_above_outlet(window);
        return false;
    }
    // Must precede the sign checks: NaN compares false with 0 both ways and would pass them.
    if (!std::isfinite(delta_t)) {
        report_head_out_of_range(window);
        return false;
    }
    if (delta_t < 0) {
        report_negative_head(window);
        return false;
    }
    // A zero head gives no output to scale back from, so only the search refuses it; the output
    // direction accepts it.
    if (inverting && delta_t == 0) {
        report_zero_head_for_selection(window);
        return false;
    }
    return true;
}

std::optional<RadiatorOutput> output_of(CalculatorWindow &window, const Device &device,
                                        std::int16_t sections, float delta_t,
                                        const CoolantTemperatures &t) {
    const auto nominal = device.catalogue.nominal_output(sections);
    if (!nominal) {
        report_nominal_overflow(window);
        return std::nullopt;
    }
    const RadiatorOutput r =
        device_output(device.exponent, device.catalogue.section_factor(sections), *nominal, delta_t,
                      t.inlet, t.outlet);
    // Finite inputs can still overflow in the power law or the flow, so both numbers are checked
    // before either is written.
    if (!std::isfinite(r.corrected) || !std::isfinite(r.flow)) {
        report_result_out_of_range(window);
        return std::nullopt;
    }
    return r;
}

} // namespace

void calculate_device_output(CalculatorWindow &window, const RadiatorProgram &program,
                             float delta_t, const std::string &designation, bool write_flow_line) {
    const auto device = read_device(window, program);
    if (!device)
        return;
    const auto sections = read_int16_input(window, ctl::Sekchia, "Количество секций");
    if (!sections)
        return;
    Form &form = window.form();
    const CoolantTemperatures t = read_coolant_temperatures(form);
    if (!temperatures_accepted(window, delta_t, t, false))
        return;
    const auto r = output_of(window, *device, *sections, delta_t, t);
    if (!r)
        return;
    form.set_text(ctl::Label5, result_line(designation, r->corrected, window.separator()));
    if (write_flow_line)
        form.set_text(ctl::Label8, flow_line(r->flow, window.separator()));
}

void calculate_section_count(CalculatorWindow &window, const RadiatorProgram &program,
                             float delta_t, std::int16_t lowest, std::int16_t highest) {
    const auto device = read_device(window, program);
    if (!device)
        return;
    Form &form = window.form();
    const CoolantTemperatures t = read_coolant_temperatures(form);
    if (!temperatures_accepted(window, delta_t, t, true))
        return;
    // Read as a double and not through the 16-bit check, because Sekchia holds an output here and
    // not a count.
    const double required = read_number(form.text(ctl::Sekchia));
    // The requirement is converted once to rated conditions, so the search can compare it with the
    // catalogue's nominal outputs without correcting each candidate.
    const auto rated =
        required_rated_output(required, device->exponent, delta_t, t.inlet, t.outlet);
    if (!rated) {
        report_required_output_out_of_range(window);
        return;
    }
    const SectionSearch search = find_section_count(device->catalogue, lowest, highest, *rated);
    if (search.outcome == SectionSearch::overflow) {
        report_nominal_overflow(window);
        return;
    }
    // Only a notice: the calculation goes on with the count the search returned, and its result
    // line is still written.
    if (search.outcome == SectionSearch::not_found)
        show_not_found(window);
    const auto r = output_of(window, *device, search.sections, delta_t, t);
    if (!r)
        return;
    // The count comes from the search, as the text of Sekchia is the required output. Label8 is
    // not written in this direction.
    const std::string designation = form.text(ctl::Combo2) + " " + form.text(ctl::Tip) + "-" +
                                    form.text(ctl::Combo1) + "-" + int16_text(search.sections);
    form.set_text(ctl::Label5, result_line(designation, r->corrected, window.separator()));
}

} // namespace calc
