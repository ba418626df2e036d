// The press of cmdRaschet in tilvar_calc: the window reads what the
// calculation takes, and shows what it found as message boxes and lines.
#include "convector_result_view.h"
#include "number_text.h"
#include "result_lines.h"
#include "single.h"
#include "tilvar_calc_window.h"
#include "tilvar_names.h"

#include <array>

namespace tilvar {

// Direction 0 refreshes the designation before it computes.
bool TilvarCalcWindow::calculate() {
    const calc::Form &f = form();
    const ModelKeys keys = model_keys(f);
    myPribor1 = keys.exponent;
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
    const TilvarResult result =
        tilvar_calculation({Napr_rasch, keys, connection_index(f), Delta_T, f.number(ctl::Sekchia),
                            f.number(ctl::Text1), separator()});
    if (!show_result(result))
        return false;
    last_result = result;
    return true;
}

// Direction 0: the line with the designation, and Label8 hidden. Direction
// 1: the line and Label10 with the length found.
bool TilvarCalcWindow::show_result(const TilvarResult &r) {
    constexpr std::array<calc::Int16Box, 1> boxes{
        {{calc::ConvectorRefusal::length_out_of_range, ctl::Sekchia, "Длина кожуха"}}};
    if (!calc::show_notices(*this, r.press, boxes) || !r.press.device)
        return false;
    calc::Form &f = form();
    const calc::DeviceOutput &device = *r.press.device;
    if (r.press.direction == calc::Direction::output) {
        f.set_text(ctl::Label5,
                   calc::convector_line(calc::output_prefix, Pribor,
                                        calc::single_text(device.output, separator())));
        f.set_visible(ctl::Label8, false);
    } else {
        const std::string found = device_designation(calc::int16_text(device.length));
        f.set_text(ctl::Label5, calc::result_line(found, device.output, separator()));
        f.set_text(ctl::Label10, found);
    }
    return true;
}

// The exponent is 1 + m; the search names the device found in Label10.
std::optional<calc::CalculationRecord> TilvarCalcWindow::last_calculation() const {
    if (!last_result)
        return std::nullopt;
    const TilvarResult &r = *last_result;
    return convector_record(r.press, calc::single(1.0 + static_cast<double>(r.exponent_increment)),
                            {}, r.press.direction == calc::Direction::size);
}

} // namespace tilvar
