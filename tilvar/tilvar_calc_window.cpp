#include "tilvar_calc_window.h"
#include "tilvar_names.h"

#include "number_text.h"
#include "tilvar_catalogue_keys.h"
#include "tilvar_controls.h"
#include "tilvar_lists.h"

namespace tilvar {
namespace {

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

const calc::ConvectorSettings tilvar_settings{tilvar_calc_controls, true, ctl::Label8, "", " мм."};

void TilvarCalcWindow::connect_own() {
    expose("myPribor1", &myPribor1);
}

// Each choice runs its list's Click: the width 110 fills the exchangers,
// direction 0 writes the first length, the base type and its first height
// refresh the designation.
void TilvarCalcWindow::activate() {
    begin_activation();
    fill_and_choose_first(ctl::Combo4, base_widths);
    refill(ctl::Combo5, exchangers_1_to_4);
    fill_and_choose_first(ctl::Combo6, connection_entries);
    fill_directions();
    fill_and_choose_first(ctl::Combo2, type_entries);
    fill_and_choose_first(ctl::Combo1, base_heights);
    end_activation();
}

void TilvarCalcWindow::update_output_designation() {
    show_output_designation(device_designation(form().text(ctl::Sekchia)));
}

void TilvarCalcWindow::update_selection_designation() {
    show_selection_designation(device_designation("L"));
}

void TilvarCalcWindow::show_max_output_hint() {
    const calc::Form &f = form();
    const ModelKeys keys = model_keys(f);
    myPribor1 = keys.exponent;
    myPribor = keys.output;
    show_hint(max_output_hint(keys, connection_index(f), Delta_T, separator()));
}

// The base type changes no list: it keeps what the previous type left.
void TilvarCalcWindow::family_picked() {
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
    const double width = form().number(ctl::Combo4);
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

// Only a height pick brings a length above 2200 mm down to 2200 mm.
void TilvarCalcWindow::height_picked() {
    if (chosen(ctl::Combo2) == type_mini && chosen(ctl::Combo1) == mini_height_with_two_exchangers)
        refill(ctl::Combo5, exchangers_1_2);
    limit_length_and_refresh();
}

std::unique_ptr<calc::CalculatorWindow> make_tilvar_calc(char decimal_separator,
                                                         calc::MessageBox &message_box) {
    return TilvarCalcWindow::make(decimal_separator, message_box);
}

} // namespace tilvar
