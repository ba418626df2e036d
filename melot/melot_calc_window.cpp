/*
 * Runs the choices a user makes about a floor convector before the calculation is started. A pick
 * of model, width or material refills the lists that depend on it and sets the grille key, the
 * length bounds or the visible length control. The designation and the largest-output hint are
 * then rebuilt from the controls as they stand. Kof_N, myPribor and myKof_resh carry values from
 * one step to the next, so the order in which they are set matters. Activation has to fill the
 * lists and L_Fix before the picks can work on them.
 */
#include "melot_calc_window.h"
#include "melot_names.h"

#include "melot_catalogue.h"
#include "melot_controls.h"
#include "number_text.h"
#include "single.h"

#include <cmath>

namespace melot {

using calc::read_number;

namespace {

constexpr std::string_view required_output_caption = "3. Требуемая теплоотдача прибора вт.";
constexpr std::string_view fans_on = "Вентиляторы вкл.";
constexpr std::string_view fans_off = "Вентиляторы выкл.";

// The bounds of the length steppers at start, and where start-up moves the
// fixed-length list: over the length box.
constexpr std::int16_t start_L_Min = 800;
constexpr std::int16_t start_L_Max = 5000;
constexpr int fixed_list_left = 3240;
constexpr int fixed_list_top = 1080;

// The hint is the largest output at L_Max less this margin, in W.
constexpr double hint_margin = 40;

// Both wood entries of the material list get the same slat widths, gaps and grille keys; -1,
// nothing chosen, is not wood.
bool is_wood(int material) {
    return material == 2 || material == 3;
}

} // namespace

// The extern declaration in the header gives this constant external linkage, so every unit that
// names it as a template argument of the window class means the same object.
const calc::ConvectorSettings melot_settings{melot_calc_controls, false, std::nullopt, "мм.",
                                             "мм."};

// Members are handed over by address and the handlers capture this, so the window must stay where
// it is while they can be used. Picks in Combo2 and Combo4 are not hooked here; they arrive
// through the overrides family_picked and width_picked.
void MelotCalcWindow::connect_own() {
    expose("Tip_resh", &Tip_resh);
    expose("L_Min", &L_Min);
    expose("L_Max", &L_Max);
    expose("Mat_pl", &Mat_pl);
    expose("Kof_N", &Kof_N);
    expose("myKof_resh", &myKof_resh);
    calc::Form &f = form();
    f.on_click(ctl::Combo7, [this] { material_picked(); });
    f.on_click(ctl::Combo8, [this] { slat_width_picked(); });
    f.on_click(ctl::Combo9, [this] { refresh_view(); });
    f.on_click(ctl::Combo10, [this] { fixed_length_picked(); });
    f.on_click(ctl::Check1, [this] { fans_clicked(); });
}

void MelotCalcWindow::activate() {
    calc::Form &f = form();
    f.move(ctl::Combo10, fixed_list_left, fixed_list_top);
    // The fixed-length list lies over the length box, so only one of the two is meant to be seen
    // at a time.
    f.set_visible(ctl::Combo10, false);
    L_Min = start_L_Min;
    L_Max = start_L_Max;
    begin_activation();
    refill(ctl::Combo7, material_entries);
    Tip_resh = aluminium_grille;
    refill(ctl::Combo8, slat_widths_10);
    refill(ctl::Combo9, aluminium_gaps);
    refill(ctl::Combo4, melot_widths);
    refill(ctl::Combo5, exchangers_1);
    fill_and_choose_first(ctl::Combo6, connection_entries);
    fill_directions();
    fill_and_choose_first(ctl::Combo2, model_entries);
    f.set_text(ctl::Combo2, model_entries[model_melot]);
    refill(ctl::Combo1, melot_heights);
    f.set_text(ctl::Combo1, melot_heights[0]);
    // Until this copy L_Fix holds nine zeros, which refill_fixed_lengths would list as lengths.
    L_Fix = fixed_lengths;
    end_activation();
}

void MelotCalcWindow::refill_fixed_lengths() {
    calc::Form &f = form();
    f.set_visible(ctl::Combo10, true);
    // Without clearing, each further pick would append the nine lengths again.
    f.clear(ctl::Combo10);
    for (std::int16_t length : L_Fix)
        f.add_item(ctl::Combo10, calc::int16_text(length));
    f.choose_index(ctl::Combo10, 0);
}

// Leaves Combo10 alone: the caller shows or hides the list to match.
void MelotCalcWindow::show_length_box(bool shown) {
    show_steppers(shown);
    form().set_visible(ctl::Sekchia, shown);
}

void MelotCalcWindow::family_picked() {
    calc::Form &f = form();
    if (chosen_model() == model_melot) {
        refill(ctl::Combo1, melot_heights);
        refill(ctl::Combo9, aluminium_gaps);
        refill(ctl::Combo4, melot_widths);
        refill(ctl::Combo5, exchangers_1);
        f.set_visible(ctl::Check1, false);
    } else if (chosen_model() == model_melot_v) {
        f.set_visible(ctl::Check1, true);
        f.set_ticked(ctl::Check1, true);
        refill(ctl::Combo4, melot_v_widths);
        refill(ctl::Combo5, exchangers_1);
        refill(ctl::Combo1, heights_85);
        // Height 85 is sold in fixed lengths, so the list takes the place of the free length box.
        show_length_box(false);
        refill_fixed_lengths();
    }
    update_designation_of_direction();
}

// L_Max is set before the heights are refilled: the height pick compares
// the length box with it.
void MelotCalcWindow::width_picked() {
    // A width without a row changes no list and no bound; only the view is refreshed.
    const double width = form().number(ctl::Combo4);
    for (const WidthRow &row : width_rows) {
        if (row.width != width)
            continue;
        refill(ctl::Combo5, row.heat_exchangers);
        L_Max = row.longest_length;
        show_length_box(!row.fixed_lengths);
        if (!row.fixed_lengths)
            form().set_visible(ctl::Combo10, false);
        refill_heights(row.heights);
        if (row.fixed_lengths)
            refill_fixed_lengths();
        break;
    }
    refresh_view();
}

// With by_model, "Мелот" gets its own heights and "Мелот В" gets heights_120; with no model chosen
// the list stays as it is.
void MelotCalcWindow::refill_heights(Heights heights) {
    const bool melot_heights_offered = heights == Heights::melot || (heights == Heights::by_model &&
                                                                     chosen_model() == model_melot);
    if (melot_heights_offered)
        refill(ctl::Combo1, melot_heights);
    else if (heights == Heights::only_85)
        refill(ctl::Combo1, heights_85);
    else if (chosen_model() == model_melot_v)
        refill(ctl::Combo1, heights_120);
}

void MelotCalcWindow::material_picked() {
    Mat_pl = chosen(ctl::Combo7);
    if (Mat_pl == material_aluminium) {
        refill(ctl::Combo9, aluminium_gaps);
        Tip_resh = aluminium_grille;
    } else if (Mat_pl == material_stainless) {
        Tip_resh = stainless_grille;
        refill(ctl::Combo9, gaps_20_10);
        refill(ctl::Combo8, slat_widths_10);
    } else if (is_wood(Mat_pl)) {
        // Holds only until the slat width is read: slat_width_picked and show_max_output_hint
        // build the wood key from Combo8.
        Tip_resh = provisional_wood_grille;
        refill(ctl::Combo8, wood_slat_widths);
        refill(ctl::Combo9, gaps_20_10);
    }
    refresh_view();
}

// Wood rows of the grille table are keyed by slat width, as in "Дерево 15", and a key without a
// row gives factor 1. The other materials keep the key set by material_picked.
void MelotCalcWindow::slat_width_picked() {
    if (is_wood(chosen(ctl::Combo7)))
        Tip_resh = std::string(wood_grille_prefix) + form().text(ctl::Combo8);
    refresh_view();
}

// The hint is taken at L_Max, not at the picked length, so only the designation changes.
void MelotCalcWindow::fixed_length_picked() {
    update_output_designation();
}

void MelotCalcWindow::fans_clicked() {
    calc::Form &f = form();
    f.set_text(ctl::Check1, f.at(ctl::Check1).ticked ? fans_on : fans_off);
    // The tick switches "Мелот В" between two output tables and between the exponents 1.12 and
    // 1.34, so the hint has to be worked out again.
    show_max_output_hint();
}

// The length box is emptied; emptying it runs this handler once more, with
// the same effect.
void MelotCalcWindow::length_changed_in_search() {
    calc::Form &f = form();
    show_steppers(false);
    f.set_text(ctl::Label7, required_output_caption);
    f.set_text(ctl::Sekchia, "");
    show_max_output_hint();
    // Comes after the hint, because show_max_output_hint also writes the output designation.
    update_selection_designation();
}

std::string MelotCalcWindow::material_abbreviation() {
    Mat_pl = chosen(ctl::Combo7);
    // The index is checked before the array is read; with no material chosen the abbreviation is
    // empty.
    if (Mat_pl < 0 || Mat_pl >= static_cast<int>(material_abbreviations.size()))
        return {};
    return std::string(material_abbreviations[static_cast<std::size_t>(Mat_pl)]);
}

// " " connection " (" slat width, material, " " gap ")"; sets Mat_pl.
std::string MelotCalcWindow::grille_designation() {
    const calc::Form &f = form();
    const std::string abbreviation = material_abbreviation();
    return " " + f.text(ctl::Combo6) + " (" + f.text(ctl::Combo8) + abbreviation + " " +
           f.text(ctl::Combo9) + ")";
}

// The length of the box while it is shown, else of the fixed-length list.
void MelotCalcWindow::update_output_designation() {
    const calc::Form &f = form();
    const std::string grille = grille_designation();
    const std::string &length =
        f.at(ctl::Sekchia).visible ? f.text(ctl::Sekchia) : f.text(ctl::Combo10);
    show_output_designation(device_designation(length) + grille);
}

void MelotCalcWindow::update_selection_designation() {
    const std::string grille = grille_designation();
    // The letter L stands where the length would be, since the search has yet to find it.
    show_selection_designation(device_designation("L") + grille);
}

std::int16_t MelotCalcWindow::chosen_model() const {
    return chosen(ctl::Combo2);
}

Convection MelotCalcWindow::convection() const {
    return convection_of(chosen_model(), form().at(ctl::Check1).ticked);
}

// The separator is the Cyrillic "х" of the catalogue keys: "200" and "80" give "200х80". A Latin x
// would match no row, and the output would be 0.
std::string MelotCalcWindow::size_key() const {
    return form().text(ctl::Combo4) + "х" + form().text(ctl::Combo1);
}

void MelotCalcWindow::show_max_output_hint() {
    const calc::Form &f = form();
    if (is_wood(chosen(ctl::Combo7)))
        Tip_resh = std::string(wood_grille_prefix) + f.text(ctl::Combo8);
    const Convection air = convection();
    // Kof_N and myPribor must be set before max_output_hint, which reads both; with no model
    // chosen Kof_N keeps its last value.
    Kof_N = exponent_of(air, Kof_N);
    myPribor = size_key();
    update_output_designation();
    show_hint(max_output_hint(air));
}

// The largest output at L_Max less 40 W; sets myKof_resh when the gap fits.
// Without a model, with a gap beyond the 16-bit range, a head the power
// cannot take or a largest output beyond the single range, no hint.
std::string MelotCalcWindow::max_output_hint(Convection air) {
    const auto gap = calc::round_to_int16(form().number(ctl::Combo9));
    if (!gap)
        return {};
    myKof_resh = melot_grille_factor(Tip_resh, *gap, chosen_model());
    const auto factor = melot_temperature_factor(Delta_T, Kof_N);
    if (!factor || air == Convection::none)
        return {};
    const auto nominal = catalogue_output(myPribor, L_Max, chosen_model(), air, separator());
    if (!nominal)
        return {};
    // The temperature factor stays in double here, while the press rounds it to single first, so
    // the last digits of the two can differ.
    const double product = static_cast<double>(myKof_resh) * (*factor * *nominal);
    if (!std::isfinite(calc::single(product)))
        return {};
    const double largest = read_number(calc::double_text(product, separator()));
    return "<" + calc::double_text(largest - hint_margin, separator());
}

std::unique_ptr<calc::CalculatorWindow> make_melot_calc(char decimal_separator,
                                                        calc::MessageBox &message_box) {
    return MelotCalcWindow::make(decimal_separator, message_box);
}

} // namespace melot
