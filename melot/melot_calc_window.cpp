#include "melot_calc_window.h"
#include "melot_names.h"

#include "melot_catalogue.h"
#include "melot_controls.h"
#include "number_text.h"
#include "single.h"
#include "step_box.h"
#include "temperature_head.h"

#include <cmath>

namespace melot {

using calc::read_number;

namespace {

constexpr std::string_view height_caption = "2. Высота кожуха Н, мм.";
constexpr std::string_view length_caption = "3. Длина кожуха L, мм.";
constexpr std::string_view search_caption = "Подбор длины прибора по теплоотдаче.";
constexpr std::string_view required_output_caption = "3. Требуемая теплоотдача прибора вт.";
constexpr std::string_view output_button = "Произвести расчёт теплопроизводительности прибора";
constexpr std::string_view length_button = "Произвести расчёт длины прибора ";
constexpr std::string_view fans_on = "Вентиляторы вкл.";
constexpr std::string_view fans_off = "Вентиляторы выкл.";

// The hint is the largest output at L_Max less this margin, in W.
constexpr double hint_margin = 40;

constexpr std::array<std::string_view, 4> material_abbreviations{"Ал", "Нерж", "Дуб", "Бук"};

bool is_wood(int material) {
    return material == 2 || material == 3;
}

// What a width pick sets: the heat exchangers, the largest length, the
// length input (box with steppers, or the fixed-length list) and the
// heights.
struct WidthRow {
    double width;
    std::string_view heat_exchangers;
    std::int16_t largest_length;
    bool fixed_lengths;
    Heights heights;
};

constexpr std::array<WidthRow, 6> width_rows{{
    {200, "1то", 5000, false, Heights::melot},
    {240, "1то", 3800, true, Heights::only_85},
    {260, "1то", 5000, false, Heights::by_model},
    {300, "2то", 5000, false, Heights::melot},
    {360, "2то", 3800, true, Heights::only_85},
    {380, "2то", 5000, false, Heights::by_model},
}};

} // namespace

// The length steppers, bounded by L_Min and L_Max.
const std::array<calc::StepperRow<MelotCalcWindow>, 2> MelotCalcWindow::steppers{{
    {ctl::Cmd_sec_minus, ctl::Sekchia, calc::StepDirection::down, 100, &MelotCalcWindow::L_Min, 0,
     "Длина не может быть меньше ", true, "мм.", "Ограничение по длине прибора"},
    {ctl::Cmd_sec_plus, ctl::Sekchia, calc::StepDirection::up, 100, &MelotCalcWindow::L_Max, 0,
     "Длина не может быть больше ", true, "мм.", "Ограничение по длине прибора"},
}};

MelotCalcWindow::MelotCalcWindow(char decimal_separator, calc::MessageBox &message_box)
    : CalculatorWindow(melot_calc_controls, decimal_separator, message_box) {
    expose("Delta_T", &Delta_T);
    expose("Pribor", &Pribor);
    expose("Tip_resh", &Tip_resh);
    expose("L_Min", &L_Min);
    expose("L_Max", &L_Max);
    expose("Napr_rasch", &Napr_rasch);
    expose("myPribor", &myPribor);
    expose("Mat_pl", &Mat_pl);
    expose("Kof_N", &Kof_N);
    expose("myKof_resh", &myKof_resh);
    calc::install_steppers(*this, steppers);
    calc::connect_temperature_boxes(*this, Delta_T);
    calc::Form &f = form();
    f.on_click(ctl::Combo2, [this] { model_picked(); });
    f.on_click(ctl::Combo4, [this] { width_picked(); });
    f.on_click(ctl::Combo1, [this] { height_picked(); });
    f.on_click(ctl::Combo5, [this] { common_tail(); });
    f.on_click(ctl::Combo6, [this] { common_tail(); });
    f.on_click(ctl::Combo7, [this] { material_picked(); });
    f.on_click(ctl::Combo8, [this] { slat_width_picked(); });
    f.on_click(ctl::Combo9, [this] { common_tail(); });
    f.on_click(ctl::Combo10, [this] { fixed_length_picked(); });
    f.on_click(ctl::Combo3, [this] { direction_picked(); });
    f.on_click(ctl::Check1, [this] { fans_clicked(); });
    f.on_change(ctl::Sekchia, [this] { length_changed(); });
    f.on_click(ctl::cmdRaschet, [this] { calculate(); });
}

void MelotCalcWindow::activate() {
    calc::Form &f = form();
    f.move(ctl::Combo10, 3240, 1080);
    f.set_visible(ctl::Combo10, false);
    L_Min = 800;
    L_Max = 5000;
    f.set_text(ctl::Cmd_sec_minus, calc::minus_caption);
    refill(ctl::Combo7,
           {"Алюминиевый Т-обр. профиль", "Профиль нерж. прямоугольный", "Дуб", "Бук"});
    Tip_resh = "Ал";
    refill(ctl::Combo8, {"10"});
    refill(ctl::Combo9, {"18", "12"});
    refill(ctl::Combo4, {"200", "260", "300", "380"});
    refill(ctl::Combo5, {"1то"});
    f.add_item(ctl::Combo6, "Конц");
    f.add_item(ctl::Combo6, "Прох");
    f.choose_index(ctl::Combo6, 0);
    f.add_item(ctl::Combo3, "теплоотдачи прибора");
    f.add_item(ctl::Combo3, "по заданной теплоотдаче");
    f.choose_index(ctl::Combo3, 0);
    Napr_rasch = calc::Direction::output;
    f.add_item(ctl::Combo2, "Мелот");
    f.add_item(ctl::Combo2, "Мелот В");
    f.choose_index(ctl::Combo2, 0);
    f.set_text(ctl::Combo2, "Мелот");
    refill(ctl::Combo1, {"80", "100", "120"});
    f.set_text(ctl::Combo1, "80");
    f.set_text(ctl::Label9, height_caption);
    L_Fix = fixed_lengths;
    f.set_text(ctl::Label7, length_caption);
    f.set_text(ctl::Sekchia, calc::int16_text(L_Min));
    calc::update_temperature_head(*this, Delta_T);
    update_output_designation();
}

// Removes the entries, adds the new ones and chooses the first, which runs
// the list's own Click.
void MelotCalcWindow::refill(calc::ControlName list,
                             std::initializer_list<std::string_view> entries) {
    calc::Form &f = form();
    f.clear(list);
    for (std::string_view entry : entries)
        f.add_item(list, entry);
    f.choose_index(list, 0);
}

void MelotCalcWindow::refill_fixed_lengths() {
    calc::Form &f = form();
    f.set_visible(ctl::Combo10, true);
    f.clear(ctl::Combo10);
    for (std::int16_t length : L_Fix)
        f.add_item(ctl::Combo10, calc::int16_text(length));
    f.choose_index(ctl::Combo10, 0);
}

void MelotCalcWindow::show_length_box(bool shown) {
    calc::Form &f = form();
    f.set_visible(ctl::Cmd_sec_plus, shown);
    f.set_visible(ctl::Cmd_sec_minus, shown);
    f.set_visible(ctl::Sekchia, shown);
}

void MelotCalcWindow::common_tail() {
    if (Napr_rasch == calc::Direction::output) {
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

void MelotCalcWindow::model_picked() {
    calc::Form &f = form();
    if (chosen_model() == model_melot) {
        refill(ctl::Combo1, {"80", "100", "120"});
        refill(ctl::Combo9, {"18", "12"});
        refill(ctl::Combo4, {"200", "260", "300", "380"});
        refill(ctl::Combo5, {"1то"});
        f.set_visible(ctl::Check1, false);
    } else if (chosen_model() == model_melot_v) {
        f.set_visible(ctl::Check1, true);
        f.set_ticked(ctl::Check1, true);
        refill(ctl::Combo4, {"240", "260", "360", "380"});
        refill(ctl::Combo5, {"1то"});
        refill(ctl::Combo1, {"85"});
        show_length_box(false);
        refill_fixed_lengths();
    }
    if (Napr_rasch == calc::Direction::output)
        update_output_designation();
    else if (Napr_rasch == calc::Direction::size)
        update_selection_designation();
}

// L_Max is set before the heights are refilled: the height pick compares
// the length box with it.
void MelotCalcWindow::width_picked() {
    const double width = read_number(form().text(ctl::Combo4));
    for (const WidthRow &row : width_rows) {
        if (row.width != width)
            continue;
        refill(ctl::Combo5, {row.heat_exchangers});
        L_Max = row.largest_length;
        show_length_box(!row.fixed_lengths);
        if (!row.fixed_lengths)
            form().set_visible(ctl::Combo10, false);
        refill_heights(row.heights);
        if (row.fixed_lengths)
            refill_fixed_lengths();
        break;
    }
    common_tail();
}

void MelotCalcWindow::refill_heights(Heights heights) {
    const bool melot_heights = heights == Heights::melot ||
                               (heights == Heights::by_model && chosen_model() == model_melot);
    if (melot_heights)
        refill(ctl::Combo1, {"80", "100", "120"});
    else if (heights == Heights::only_85)
        refill(ctl::Combo1, {"85"});
    else if (chosen_model() == model_melot_v)
        refill(ctl::Combo1, {"120"});
}

void MelotCalcWindow::height_picked() {
    calc::Form &f = form();
    if (Napr_rasch == calc::Direction::output) {
        if (read_number(f.text(ctl::Sekchia)) > L_Max)
            f.set_text(ctl::Sekchia, calc::int16_text(L_Max));
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        show_max_output_hint();
        update_selection_designation();
    }
}

void MelotCalcWindow::material_picked() {
    Mat_pl = static_cast<std::int16_t>(form().at(ctl::Combo7).index);
    if (Mat_pl == 0) {
        refill(ctl::Combo9, {"18", "12"});
        Tip_resh = "Ал";
    } else if (Mat_pl == 1) {
        Tip_resh = "Нерж";
        refill(ctl::Combo9, {"20", "10"});
        refill(ctl::Combo8, {"10"});
    } else if (is_wood(Mat_pl)) {
        Tip_resh = "Дерево 20";
        refill(ctl::Combo8, {"15", "10"});
        refill(ctl::Combo9, {"20", "10"});
    }
    common_tail();
}

void MelotCalcWindow::slat_width_picked() {
    if (is_wood(form().at(ctl::Combo7).index))
        Tip_resh = "Дерево " + form().text(ctl::Combo8);
    common_tail();
}

void MelotCalcWindow::fixed_length_picked() {
    update_output_designation();
}

void MelotCalcWindow::direction_picked() {
    calc::Form &f = form();
    Napr_rasch = calc::direction_of_index(f.at(ctl::Combo3).index);
    if (Napr_rasch == calc::Direction::output) {
        f.set_visible(ctl::Cmd_sec_plus, true);
        f.set_visible(ctl::Cmd_sec_minus, true);
        f.set_text(ctl::Label7, length_caption);
        f.set_text(ctl::Sekchia, calc::int16_text(L_Min));
        f.set_visible(ctl::Sekchia, true);
        f.set_visible(ctl::Label2, false);
        f.set_visible(ctl::Text1, false);
        f.set_text(ctl::cmdRaschet, output_button);
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        f.set_visible(ctl::Cmd_sec_plus, false);
        f.set_visible(ctl::Cmd_sec_minus, false);
        f.set_text(ctl::Label7, search_caption);
        f.set_visible(ctl::Sekchia, false);
        show_max_output_hint();
        f.set_visible(ctl::Label2, true);
        f.set_visible(ctl::Text1, true);
        update_selection_designation();
    }
}

void MelotCalcWindow::fans_clicked() {
    calc::Form &f = form();
    f.set_text(ctl::Check1, f.at(ctl::Check1).ticked ? fans_on : fans_off);
    show_max_output_hint();
}

// In the search direction the length box is emptied; emptying it runs this
// handler once more, with the same effect.
void MelotCalcWindow::length_changed() {
    calc::Form &f = form();
    Napr_rasch = calc::direction_of_index(f.at(ctl::Combo3).index);
    if (Napr_rasch == calc::Direction::output) {
        update_output_designation();
    } else if (Napr_rasch == calc::Direction::size) {
        f.set_visible(ctl::Cmd_sec_plus, false);
        f.set_visible(ctl::Cmd_sec_minus, false);
        f.set_text(ctl::Label7, required_output_caption);
        f.set_text(ctl::Sekchia, "");
        show_max_output_hint();
        update_selection_designation();
    }
}

std::string MelotCalcWindow::material_abbreviation() {
    Mat_pl = static_cast<std::int16_t>(form().at(ctl::Combo7).index);
    if (Mat_pl < 0 || Mat_pl >= static_cast<int>(material_abbreviations.size()))
        return {};
    return std::string(material_abbreviations[static_cast<std::size_t>(Mat_pl)]);
}

void MelotCalcWindow::update_output_designation() {
    calc::Form &f = form();
    const std::string abbreviation = material_abbreviation();
    const std::string &length =
        f.at(ctl::Sekchia).visible ? f.text(ctl::Sekchia) : f.text(ctl::Combo10);
    Pribor = f.text(ctl::Combo2) + " " + f.text(ctl::Combo4) + "х" + f.text(ctl::Combo1) + "х" +
             length + " " + f.text(ctl::Combo5) + " " + f.text(ctl::Combo6) + " (" +
             f.text(ctl::Combo8) + abbreviation + " " + f.text(ctl::Combo9) + ")";
    f.set_text(ctl::Label10, Pribor);
}

void MelotCalcWindow::update_selection_designation() {
    calc::Form &f = form();
    const std::string abbreviation = material_abbreviation();
    Pribor = f.text(ctl::Combo2) + " " + f.text(ctl::Combo4) + "х" + f.text(ctl::Combo1) + "хL" +
             " " + f.text(ctl::Combo5) + " " + f.text(ctl::Combo6) + " (" + f.text(ctl::Combo8) +
             abbreviation + " " + f.text(ctl::Combo9) + ")";
    f.set_text(ctl::Label10, Pribor);
    f.set_text(ctl::cmdRaschet, length_button);
}

std::int16_t MelotCalcWindow::chosen_model() const {
    return static_cast<std::int16_t>(form().at(ctl::Combo2).index);
}

bool MelotCalcWindow::fans_running() const {
    return chosen_model() == model_melot_v && form().at(ctl::Check1).ticked;
}

bool MelotCalcWindow::natural_convection() const {
    return chosen_model() == model_melot ||
           (chosen_model() == model_melot_v && !form().at(ctl::Check1).ticked);
}

// Kof_N by the model and the fans; with no model chosen it keeps its value.
void MelotCalcWindow::set_exponent() {
    if (natural_convection())
        Kof_N = natural_exponent;
    else if (fans_running())
        Kof_N = fan_exponent;
}

std::string MelotCalcWindow::size_key() const {
    return form().text(ctl::Combo4) + "х" + form().text(ctl::Combo1);
}

// The catalogue output of the chosen model at a length: without fans, or
// with them running; nothing when it leaves the 16-bit range.
std::optional<std::int16_t> MelotCalcWindow::catalogue_output(std::string_view key,
                                                              std::int16_t length) {
    if (fans_running())
        return melot_fan_output(key, length, separator());
    return melot_nominal_output(key, length, chosen_model(), separator());
}

// (Delta_T / 70) ^ Kof_N in double precision; nothing for a head below
// zero (no real power) or one whose factor leaves the single range.
std::optional<double> MelotCalcWindow::temperature_factor() const {
    if (!(Delta_T >= 0))
        return std::nullopt;
    const double factor = std::pow(static_cast<double>(Delta_T) / 70, static_cast<double>(Kof_N));
    if (!std::isfinite(calc::single(factor)))
        return std::nullopt;
    return factor;
}

// The largest output at L_Max less 40 W. Without a model, with a gap
// beyond the 16-bit range, a head the power cannot take or a largest
// output beyond the single range the box stays empty.
void MelotCalcWindow::show_max_output_hint() {
    calc::Form &f = form();
    f.set_text(ctl::Text1, "");
    if (is_wood(f.at(ctl::Combo7).index))
        Tip_resh = "Дерево " + f.text(ctl::Combo8);
    set_exponent();
    myPribor = size_key();
    update_output_designation();
    const auto gap = calc::round_to_int16(read_number(f.text(ctl::Combo9)));
    if (!gap)
        return;
    myKof_resh = melot_grille_factor(Tip_resh, *gap, chosen_model());
    const auto factor = temperature_factor();
    if (!factor || (!natural_convection() && !fans_running()))
        return;
    const auto nominal = catalogue_output(myPribor, L_Max);
    if (!nominal)
        return;
    const double product = static_cast<double>(myKof_resh) * (*factor * *nominal);
    if (!std::isfinite(calc::single(product)))
        return;
    const double largest = read_number(calc::double_text(product, separator()));
    f.set_text(ctl::Text1, "<" + calc::double_text(largest - hint_margin, separator()));
}

std::unique_ptr<calc::CalculatorWindow> make_melot_calc(char decimal_separator,
                                                        calc::MessageBox &message_box) {
    return std::make_unique<MelotCalcWindow>(decimal_separator, message_box);
}

} // namespace melot
