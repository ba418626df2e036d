#include "lidorna_calc_window.h"
#include "lidorna_names.h"

#include "lidorna_catalogue.h"
#include "lidorna_controls.h"
#include "lidorna_section_limits.h"
#include "number_text.h"
#include "output_hint.h"
#include "radiator_chain.h"
#include "radiator_window.h"
#include "step_box.h"
#include "temperature_head.h"

#include <array>
#include <optional>
#include <string_view>

namespace lidorna {

using calc::read_number;

namespace {

constexpr std::array<std::string_view, 2> directions{"теплоотдачи прибора",
                                                     "по заданной теплоотдаче"};
constexpr std::array<std::string_view, 3> models{"Лидорна", "Лидорна A25", "Лидорна A40"};
constexpr std::array<std::string_view, 9> sizes{"155",  "300",  "500",  "750", "1000",
                                                "1250", "1500", "1750", "2000"};

constexpr std::string_view size_caption = "2. Монтажный размер прибора, мм.";
constexpr std::string_view sections_caption = "3. Количество секций по длине";

constexpr std::int16_t lowest_sections = 3;

// The hint is the largest output less 40 W after a pick, less 30 W after an
// edit of the rows.
constexpr double margin_after_pick = 40;
constexpr double margin_after_rows_edit = 30;

constexpr calc::RadiatorCatalogueFunctions catalogue{lidorna_nominal_output,
                                                     lidorna_section_factor};

} // namespace

// The section and rows steppers.
const std::array<calc::StepperRow<LidornaCalcWindow>, 4> LidornaCalcWindow::steppers{{
    {ctl::Cmd_sec_minus, ctl::Sekchia, calc::StepDirection::down, 1,
     &LidornaCalcWindow::UpDown_sec_Min, 0, "Секций не может быть меньше ", true, "",
     "Ограничение по секциям прибора"},
    {ctl::Cmd_sec_plus, ctl::Sekchia, calc::StepDirection::up, 1,
     &LidornaCalcWindow::UpDown_sec_Max, 0, "Секций не может быть больше ", true, "",
     "Ограничение по секциям прибора"},
    {ctl::Cmd_tip_minus, ctl::Tip, calc::StepDirection::down, 1, &LidornaCalcWindow::UpDown_Tip_Min,
     0, "Тип прибора не может быть меньше ", true, "", "Ограничение по типу прибора"},
    {ctl::Cmd_tip_plus, ctl::Tip, calc::StepDirection::up, 1, &LidornaCalcWindow::UpDown_Tip_Max, 0,
     "Тип прибора не может быть больше ", true, "", "Ограничение по типу прибора"},
}};

LidornaCalcWindow::LidornaCalcWindow(char decimal_separator, calc::MessageBox &message_box)
    : CalculatorWindow(lidorna_calc_controls, decimal_separator, message_box) {
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    expose("Napr_rasch", &Napr_rasch);
    expose("UpDown_sec_Min", &UpDown_sec_Min);
    expose("UpDown_sec_Max", &UpDown_sec_Max);
    expose("UpDown_Tip_Min", &UpDown_Tip_Min);
    expose("UpDown_Tip_Max", &UpDown_Tip_Max);
    expose("Q_rasch007", &Q_rasch007);
    calc::install_steppers(*this, steppers);
    calc::connect_temperature_boxes(*this, Delta_T);
    calc::Form &f = form();
    f.on_click(ctl::Combo1, [this] { size_picked(); });
    f.on_click(ctl::Combo2, [this] { model_picked(); });
    f.on_click(ctl::Combo3, [this] { direction_picked(); });
    f.on_change(ctl::Sekchia, [this] { sections_changed(); });
    f.on_change(ctl::Tip, [this] { rows_changed(); });
    f.on_click(ctl::cmdRaschet, [this] { calculate(); });
}

void LidornaCalcWindow::activate() {
    calc::Form &f = form();
    UpDown_Tip_Min = 1;
    UpDown_Tip_Max = 2;
    UpDown_sec_Min = lowest_sections;
    UpDown_sec_Max = 32;
    f.set_text(ctl::Cmd_sec_minus, calc::minus_caption);
    f.set_text(ctl::Cmd_tip_minus, calc::minus_caption);
    f.set_text(ctl::Tip, calc::int16_text(UpDown_Tip_Min));
    fill_lists();
    f.set_text(ctl::Label9, size_caption);
    f.set_text(ctl::Label7, sections_caption);
    f.set_text(ctl::Sekchia, calc::int16_text(UpDown_sec_Min));
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

// Each list shows its first entry; choosing the model and the size runs
// their Click handling.
void LidornaCalcWindow::fill_lists() {
    calc::Form &f = form();
    for (std::string_view direction : directions)
        f.add_item(ctl::Combo3, direction);
    f.set_text(ctl::Combo3, directions.front());
    Napr_rasch = calc::Direction::output;
    for (std::string_view model : models)
        f.add_item(ctl::Combo2, model);
    f.choose_index(ctl::Combo2, 0);
    f.set_text(ctl::Combo2, models.front());
    for (std::string_view size : sizes)
        f.add_item(ctl::Combo1, size);
    f.choose_index(ctl::Combo1, 0);
    f.set_text(ctl::Combo1, sizes.front());
}

// The catalogue and the bounds follow the chosen entry of Combo2, never its
// text.
std::int16_t LidornaCalcWindow::chosen_model() const {
    return static_cast<std::int16_t>(form().at(ctl::Combo2).index);
}

void LidornaCalcWindow::update_output_designation() {
    calc::update_output_designation(form(), Pribor);
}

void LidornaCalcWindow::update_selection_designation() {
    calc::update_selection_designation(form(), Pribor);
}

void LidornaCalcWindow::update_designation_of_direction() {
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
    else if (Napr_rasch == calc::Direction::size)
        update_selection_designation();
}

// The bound for the chosen model, rows and size; a combination the table
// does not name keeps the bound left from an earlier choice. A typed number
// beyond the 16-bit range compares as its true value would.
void LidornaCalcWindow::apply_highest_section_count() {
    const calc::Form &f = form();
    const std::int16_t rows = calc::saturate_to_int16(read_number(f.text(ctl::Tip)));
    const std::int16_t size = calc::saturate_to_int16(read_number(f.text(ctl::Combo1)));
    if (const auto highest = lidorna_highest_section_count(chosen_model(), rows, size))
        UpDown_sec_Max = *highest;
}

void LidornaCalcWindow::apply_size_limits() {
    calc::Form &f = form();
    UpDown_sec_Min = lowest_sections;
    if (read_number(f.text(ctl::Sekchia)) < lowest_sections)
        f.set_text(ctl::Sekchia, calc::int16_text(lowest_sections));
    apply_highest_section_count();
    if (Napr_rasch == calc::Direction::output) {
        if (read_number(f.text(ctl::Sekchia)) > UpDown_sec_Max)
            f.set_text(ctl::Sekchia, calc::int16_text(UpDown_sec_Max));
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        compute_max_output();
        update_selection_designation();
    }
}

// Sets Q_rasch007, the output of the chosen device at UpDown_sec_Max
// sections, and writes the hint. Without a largest output (rows or size
// beyond the 16-bit range, temperatures without a flow, a negative head, a
// nominal output beyond the 16-bit range) Q_rasch007 is 0, the hint shows
// no number and the result is false.
bool LidornaCalcWindow::compute_max_output() {
    const calc::Form &f = form();
    const auto rows = calc::round_to_int16(read_number(f.text(ctl::Tip)));
    const auto size = calc::round_to_int16(read_number(f.text(ctl::Combo1)));
    std::optional<float> q;
    if (rows && size) {
        const calc::CoolantTemperatures t = calc::read_coolant_temperatures(f);
        q = calc::max_radiator_output(calc::bind_catalogue(catalogue, chosen_model(), *rows, *size),
                                      calc::radiator_exponent(*rows, *size), UpDown_sec_Max,
                                      Delta_T, t.inlet, t.outlet);
    }
    Q_rasch007 = q.value_or(0.0f);
    show_max_output_hint(q.has_value(), margin_after_pick);
    return q.has_value();
}

void LidornaCalcWindow::show_max_output_hint(bool computed, double margin) {
    form().set_text(ctl::Sekchia,
                    computed ? calc::output_hint(Q_rasch007, margin, separator()) : "");
}

void LidornaCalcWindow::size_picked() {
    apply_size_limits();
}

void LidornaCalcWindow::model_picked() {
    calc::Form &f = form();
    update_designation_of_direction();
    // The models A25 and A40 have no 155 mm size.
    if (f.at(ctl::Combo1).index == 0 && chosen_model() > 0)
        f.choose_index(ctl::Combo1, 1);
    apply_size_limits();
}

void LidornaCalcWindow::direction_picked() {
    Napr_rasch = calc::direction_of_index(form().at(ctl::Combo3).index);
    calc::switch_direction(form(), Napr_rasch, UpDown_sec_Min, Pribor,
                           [this] { compute_max_output(); });
}

// In the search direction the box holds the required output, which only
// the calculation reads.
void LidornaCalcWindow::sections_changed() {
    if (Napr_rasch != calc::Direction::output)
        return;
    calc::Form &f = form();
    if (read_number(f.text(ctl::Sekchia)) > UpDown_sec_Max) {
        message("Конструкция прибора не допускает количество секций больше " +
                    calc::int16_text(UpDown_sec_Max),
                calc::information_icon, "Ограничение количества секций прибора");
        f.set_text(ctl::Sekchia, calc::int16_text(UpDown_sec_Max));
    }
    update_output_designation();
    apply_size_limits();
}

void LidornaCalcWindow::rows_changed() {
    limit_typed_rows();
    if (Napr_rasch == calc::Direction::output) {
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        show_max_output_hint(compute_max_output(), margin_after_rows_edit);
        update_selection_designation();
    }
}

// Typed rows only (the rows stepper keeps within 1 and 2): more than 5
// below 600 mm are brought back to 5 with a message, more than 3 from 601
// to 2000 mm to 3 without one; exactly 600 mm takes neither check. The
// typed numbers are compared as they read, not rounded.
void LidornaCalcWindow::limit_typed_rows() {
    calc::Form &f = form();
    const auto rows = [&f] { return read_number(f.text(ctl::Tip)); };
    const auto size = [&f] { return read_number(f.text(ctl::Combo1)); };
    if (rows() > 5 && size() < 600) {
        message("Конструкция прибора не допускает количество колонок по глубине больше 5",
                calc::no_icon);
        f.set_text(ctl::Tip, "5");
    }
    if (rows() > 3 && size() > 600 && size() <= 2000)
        f.set_text(ctl::Tip, "3");
}

void LidornaCalcWindow::calculate() {
    if (Napr_rasch == calc::Direction::output)
        press(calc::Direction::output);
    else if (Napr_rasch == calc::Direction::size)
        press(calc::Direction::size);
}

bool LidornaCalcWindow::press(calc::Direction direction) {
    const auto input = calc::read_radiator_boxes(
        *this, "Количество рядов по глубине",
        {direction, chosen_model(), 0, 0, 0, 0, 0, 0, Delta_T, UpDown_sec_Min, UpDown_sec_Max});
    if (!input)
        return false;
    const calc::RadiatorPressResult r = calc::press_radiator(*input, catalogue);
    const std::string designation = direction == calc::Direction::size
                                        ? calc::found_device_designation(form(), r.sections)
                                        : Pribor;
    return calc::show_radiator_result(*this, r, designation, direction == calc::Direction::output);
}

std::unique_ptr<calc::CalculatorWindow> make_lidorna_calc(char decimal_separator,
                                                          calc::MessageBox &message_box) {
    return std::make_unique<LidornaCalcWindow>(decimal_separator, message_box);
}

} // namespace lidorna
