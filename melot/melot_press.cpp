// The press of cmdRaschet in melot_calc: the window reads what the
// calculation takes, and shows what it found as message boxes and lines.
#include "convector_result_view.h"
#include "melot_calc_window.h"
#include "melot_names.h"
#include "number_text.h"

#include <array>

namespace melot {

namespace {

constexpr std::string_view natural_85_prefix = "Теплоотдача прибора min ";
constexpr std::string_view fans_prefix = "Теплоотдача прибора max ";

} // namespace

MelotInput MelotCalcWindow::press_input() const {
    const calc::Form &f = form();
    MelotInput in;
    in.direction = Napr_rasch;
    in.model = chosen_model();
    in.fans_ticked = f.at(ctl::Check1).ticked;
    in.size_key = size_key();
    in.height = f.number(ctl::Combo1);
    in.box_length = f.number(ctl::Sekchia);
    in.list_length = f.number(ctl::Combo10);
    in.gap = f.number(ctl::Combo9);
    in.grille_key = Tip_resh;
    in.required = f.number(ctl::Text1);
    in.delta_t = Delta_T;
    in.exponent = Kof_N;
    in.fixed_lengths = L_Fix;
    in.separator = separator();
    return in;
}

bool MelotCalcWindow::calculate() {
    const MelotResult result = melot_calculation(press_input());
    Kof_N = result.exponent;
    if (result.grille_factor)
        myKof_resh = *result.grille_factor;
    if (!show_result(result))
        return false;
    last_result = result;
    return true;
}

// In the output direction natural convection with the length box refreshes
// the designation before it reads the length; the line of the search
// direction names the length found.
bool MelotCalcWindow::show_result(const MelotResult &r) {
    const bool output = r.press.direction == calc::Direction::output;
    if (output && r.grille_factor && r.convection == Convection::natural && !r.fixed_lengths)
        update_output_designation();
    const std::array<calc::Int16Box, 2> boxes{{
        {calc::ConvectorRefusal::length_out_of_range, r.fixed_lengths ? ctl::Combo10 : ctl::Sekchia,
         "Длина кожуха"},
        {calc::ConvectorRefusal::gap_out_of_range, ctl::Combo9, "Просвет между планками"},
    }};
    if (!calc::show_notices(*this, r.press, boxes) || !r.press.device)
        return false;
    if (output)
        write_output_line(r);
    else
        write_length_lines(r);
    return true;
}

void MelotCalcWindow::write_output_line(const MelotResult &r) {
    const std::string_view prefix = r.convection == Convection::fans ? fans_prefix
                                    : r.fixed_lengths                ? natural_85_prefix
                                                                     : calc::output_prefix;
    form().set_text(ctl::Label5,
                    calc::convector_line(prefix, Pribor,
                                         calc::single_text(r.press.device->output, separator())));
}

// Only natural convection with the length box shows the device found in
// Label10; the others keep the search designation there.
void MelotCalcWindow::write_length_lines(const MelotResult &r) {
    calc::Form &f = form();
    const calc::DeviceOutput &device = *r.press.device;
    const std::string key = device_designation(calc::int16_text(device.length));
    if (r.convection == Convection::natural && !r.fixed_lengths) {
        update_output_designation();
        f.set_text(ctl::Label5,
                   calc::convector_line(calc::output_prefix, key,
                                        calc::result_text(device.output, separator())));
        f.set_text(ctl::Label10, key);
    } else {
        f.set_text(ctl::Label5,
                   calc::convector_line(r.convection == Convection::natural ? natural_85_prefix
                                                                            : fans_prefix,
                                        key, calc::single_text(device.output, separator())));
    }
}

// Also the grille factor and whether the fans ran; the search names the
// device found in Label10 only for natural convection with the length box.
std::optional<calc::CalculationRecord> MelotCalcWindow::last_calculation() const {
    if (!last_result)
        return std::nullopt;
    const MelotResult &r = *last_result;
    std::vector<calc::SheetEntry> own{
        {"Коэффициент решётки", calc::single_text(r.grille_factor.value_or(1), separator())},
        {"Вентиляторы", r.convection == Convection::fans ? "включены" : "выключены"},
    };
    const bool found_in_designation = r.press.direction == calc::Direction::size &&
                                      r.convection == Convection::natural && !r.fixed_lengths;
    return convector_record(r.press, r.exponent, std::move(own), found_in_designation);
}

} // namespace melot
