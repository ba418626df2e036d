#include "tilvar_calc_window.h"
#include "tilvar_names.h"

#include "number_text.h"
#include "step_box.h"
#include "temperature_head.h"
#include "tilvar_calculation.h"
#include "tilvar_controls.h"
#include "tilvar_model.h"

namespace tilvar {
namespace {

constexpr std::string_view height_caption = "2. Высота кожуха Н, мм.";
constexpr std::string_view length_caption = "3. Длина кожуха L, мм.";
constexpr std::string_view selection_caption = "Подбор длины прибора по теплоотдаче.";

// The length a switch to direction 0 starts from, and the longest length a
// height pick leaves in that direction.
constexpr std::string_view first_length = "500";
constexpr double longest_length = 2200;
constexpr std::string_view longest_length_text = "2200";

constexpr std::string_view output_caption = "Произвести расчёт теплопроизводительности прибора ";
constexpr std::string_view selection_button_caption = "Произвести расчёт длины прибора ";

void append(calc::Form &form, calc::ControlName list, Entries entries) {
    for (std::string_view entry : entries)
        form.add_item(list, entry);
}

const TypeLists *lists_of_type(std::int16_t type) {
    for (const TypeLists &lists : type_lists)
        if (lists.type == type)
            return &lists;
    return nullptr;
}

const WidthLists *lists_of_width(double width, std::int16_t type) {
    for (const WidthLists &lists : width_lists)
        if (lists.width == width && (!lists.type || *lists.type == type))
            return &lists;
    return nullptr;
}

} // namespace

// The length steppers, with fixed bounds; the lower message has no unit.
const std::array<calc::StepperRow<TilvarCalcWindow>, 2> TilvarCalcWindow::steppers{{
    {ctl::Cmd_sec_minus, ctl::Sekchia, calc::StepDirection::down, 100, nullptr, 500,
     "Длина не может быть меньше ", true, "", "Ограничение по длине прибора"},
    {ctl::Cmd_sec_plus, ctl::Sekchia, calc::StepDirection::up, 100, nullptr, 2200,
     "Длина не может быть больше ", true, " мм.", "Ограничение по длине прибора"},
}};

TilvarCalcWindow::TilvarCalcWindow(char decimal_separator, calc::MessageBox &message_box)
    : CalculatorWindow(tilvar_calc_controls, decimal_separator, message_box) {
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    expose("Napr_rasch", &Napr_rasch);
    expose("myPribor", &myPribor);
    expose("myPribor1", &myPribor1);
    calc::install_steppers(*this, steppers);
    calc::connect_temperature_boxes(*this, Delta_T);
    calc::Form &f = form();
    f.on_click(ctl::Combo2, [this] { type_picked(); });
    f.on_click(ctl::Combo4, [this] { width_picked(); });
    f.on_click(ctl::Combo1, [this] { height_picked(); });
    f.on_click(ctl::Combo5, [this] { exchangers_picked(); });
    f.on_click(ctl::Combo6, [this] { connection_picked(); });
    f.on_click(ctl::Combo3, [this] { direction_picked(); });
    f.on_change(ctl::Sekchia, [this] { length_changed(); });
    f.on_click(ctl::cmdRaschet, [this] { calculate(); });
}

// Each choice runs its list's Click: the width 110 fills the exchangers,
// direction 0 writes the first length, the base type and its first height
// refresh the designation.
void TilvarCalcWindow::activate() {
    calc::Form &f = form();
    f.set_text(ctl::Cmd_sec_minus, calc::minus_caption);
    append(f, ctl::Combo4, base_widths);
    f.choose_index(ctl::Combo4, 0);
    refill(ctl::Combo5, exchangers_1_to_4);
    append(f, ctl::Combo6, connection_entries);
    f.choose_index(ctl::Combo6, 0);
    append(f, ctl::Combo3, direction_entries);
    f.choose_index(ctl::Combo3, 0);
    Napr_rasch = calc::Direction::output;
    append(f, ctl::Combo2, type_entries);
    f.choose_index(ctl::Combo2, 0);
    append(f, ctl::Combo1, base_heights);
    f.choose_index(ctl::Combo1, 0);
    f.set_text(ctl::Label9, height_caption);
    f.set_text(ctl::Label7, length_caption);
    f.set_text(ctl::Sekchia, first_length);
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

void TilvarCalcWindow::refill(calc::ControlName list, Entries entries) {
    calc::Form &f = form();
    f.clear(list);
    append(f, list, entries);
    f.choose_index(list, 0);
}

std::int16_t TilvarCalcWindow::chosen(calc::ControlName list) const {
    return static_cast<std::int16_t>(form().at(list).index);
}

void TilvarCalcWindow::update_output_designation() {
    calc::Form &f = form();
    Pribor = designation(f, f.text(ctl::Sekchia));
    f.set_text(ctl::Label10, Pribor);
    f.set_text(ctl::cmdRaschet, std::string(output_caption) + Pribor);
}

void TilvarCalcWindow::update_selection_designation() {
    calc::Form &f = form();
    Pribor = designation(f, "L");
    f.set_text(ctl::Label10, Pribor);
    f.set_text(ctl::cmdRaschet, std::string(selection_button_caption) + Pribor);
}

void TilvarCalcWindow::show_max_output_hint() {
    calc::Form &f = form();
    const ModelKeys keys = model_keys(f);
    myPribor1 = keys.exponent;
    myPribor = keys.output;
    f.set_text(ctl::Text1, max_output_hint(keys, connection_index(f), Delta_T, separator()));
}

void TilvarCalcWindow::update_designation_of_direction() {
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
    else if (Napr_rasch == calc::Direction::size)
        update_selection_designation();
}

void TilvarCalcWindow::refresh_view() {
    if (Napr_rasch == calc::Direction::size)
        show_max_output_hint();
    update_designation_of_direction();
}

// The base type changes no list: it keeps what the previous type left.
void TilvarCalcWindow::type_picked() {
    if (const TypeLists *lists = lists_of_type(chosen(ctl::Combo2))) {
        refill(ctl::Combo4, lists->widths);
        refill(ctl::Combo1, lists->heights);
        refill(ctl::Combo5, lists->exchangers);
    }
    update_designation_of_direction();
}

// In direction 0 the exchanger pick that the width makes refreshes the
// designation.
void TilvarCalcWindow::width_picked() {
    const double width = calc::read_number(form().text(ctl::Combo4));
    if (const WidthLists *lists = lists_of_width(width, chosen(ctl::Combo2))) {
        if (!lists->heights.empty())
            refill(ctl::Combo1, lists->heights);
        if (!lists->exchangers.empty())
            refill(ctl::Combo5, lists->exchangers);
    }
    if (Napr_rasch == calc::Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

// Only a height pick brings a length above 2200 mm down to 2200 mm; a typed
// length is otherwise taken as it stands.
void TilvarCalcWindow::height_picked() {
    calc::Form &f = form();
    if (chosen(ctl::Combo2) == type_mini && chosen(ctl::Combo1) == mini_height_with_two_exchangers)
        refill(ctl::Combo5, exchangers_1_2);
    if (Napr_rasch == calc::Direction::output) {
        if (calc::read_number(f.text(ctl::Sekchia)) > longest_length)
            f.set_text(ctl::Sekchia, longest_length_text);
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

void TilvarCalcWindow::exchangers_picked() {
    refresh_view();
}

void TilvarCalcWindow::connection_picked() {
    refresh_view();
}

void TilvarCalcWindow::direction_picked() {
    Napr_rasch = calc::direction_of_index(chosen(ctl::Combo3));
    if (Napr_rasch == calc::Direction::output)
        show_output_inputs();
    else if (Napr_rasch == calc::Direction::size)
        show_selection_inputs();
}

void TilvarCalcWindow::show_output_inputs() {
    calc::Form &f = form();
    f.set_visible(ctl::Cmd_sec_plus, true);
    f.set_visible(ctl::Cmd_sec_minus, true);
    f.set_text(ctl::Label7, length_caption);
    f.set_text(ctl::Sekchia, first_length);
    f.set_visible(ctl::Label8, true);
    f.set_visible(ctl::Sekchia, true);
    f.set_visible(ctl::Label2, false);
    f.set_visible(ctl::Text1, false);
    update_output_designation();
}

void TilvarCalcWindow::show_selection_inputs() {
    calc::Form &f = form();
    f.set_visible(ctl::Cmd_sec_plus, false);
    f.set_visible(ctl::Cmd_sec_minus, false);
    f.set_text(ctl::Label7, selection_caption);
    f.set_visible(ctl::Sekchia, false);
    show_max_output_hint();
    f.set_visible(ctl::Label2, true);
    f.set_visible(ctl::Text1, true);
    f.set_visible(ctl::Label8, false);
    update_selection_designation();
}

void TilvarCalcWindow::length_changed() {
    Napr_rasch = calc::direction_of_index(chosen(ctl::Combo3));
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
}

void TilvarCalcWindow::calculate() {
    const ModelKeys keys = model_keys(form());
    myPribor1 = keys.exponent;
    if (Napr_rasch == calc::Direction::output) {
        update_output_designation();
        calculate_device_output(*this, keys, Delta_T, Pribor);
    } else if (Napr_rasch == calc::Direction::size) {
        calculate_length(*this, keys, Delta_T);
    }
}

std::unique_ptr<calc::CalculatorWindow> make_tilvar_calc(char decimal_separator,
                                                         calc::MessageBox &message_box) {
    return std::make_unique<TilvarCalcWindow>(decimal_separator, message_box);
}

} // namespace tilvar
