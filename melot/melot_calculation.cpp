// The press of cmdRaschet in melot_calc: the output of the described
// convector, or the shortest casing length whose output exceeds the
// required one.
#include "input_errors.h"
#include "melot_calc_window.h"
#include "melot_catalogue.h"
#include "melot_names.h"
#include "number_text.h"
#include "result_lines.h"
#include "single.h"

#include <cmath>
#include <vector>

namespace melot {

using calc::read_number;

namespace {

constexpr std::string_view result_prefix = "Теплоотдача прибора ";
constexpr std::string_view natural_85_prefix = "Теплоотдача прибора min ";
constexpr std::string_view fans_prefix = "Теплоотдача прибора max ";

constexpr std::string_view length_field = "Длина кожуха";
constexpr std::string_view gap_field = "Просвет между планками";

// The lengths the search walks for the sizes without fixed lengths.
constexpr std::int16_t first_search_length = 800;
constexpr std::int16_t last_search_length = 5000;
constexpr std::int16_t search_step = 100;

// A height of 85 mm takes its length from the fixed-length list.
constexpr double fixed_length_height = 85;

std::string line(std::string_view prefix, std::string_view designation, std::string_view output) {
    return std::string(prefix) + std::string(designation) + "=" + std::string(output) + " вт.";
}

} // namespace

void MelotCalcWindow::calculate() {
    set_exponent();
    if (!std::isfinite(Delta_T)) {
        calc::report_head_out_of_range(*this);
        return;
    }
    if (Delta_T < 0) {
        calc::report_negative_head(*this);
        return;
    }
    const auto factor = temperature_factor();
    if (!factor) {
        calc::report_head_out_of_range(*this);
        return;
    }
    const auto gap = calc::read_int16_input(*this, ctl::Combo9, gap_field);
    if (!gap)
        return;
    myKof_resh = melot_grille_factor(Tip_resh, *gap, chosen_model());
    const double f = calc::single(*factor);
    if (Napr_rasch == calc::Direction::output)
        calculate_output(f);
    else if (Napr_rasch == calc::Direction::size)
        calculate_length(f);
}

// Q(L): the catalogue output times the temperature and grille factors,
// rounded to single and passed through text. Nothing, after a warning,
// when the catalogue output or the product leaves its range.
std::optional<float> MelotCalcWindow::output_of_length(std::int16_t length, double factor) {
    const auto nominal = catalogue_output(size_key(), length);
    if (!nominal) {
        calc::report_output_overflow(*this);
        return std::nullopt;
    }
    const float product = calc::single(static_cast<double>(static_cast<float>(*nominal)) * factor *
                                       static_cast<double>(myKof_resh));
    if (!std::isfinite(product)) {
        calc::report_result_out_of_range(*this);
        return std::nullopt;
    }
    return static_cast<float>(read_number(calc::single_text(product, separator())));
}

void MelotCalcWindow::calculate_output(double factor) {
    calc::Form &f = form();
    const bool natural = natural_convection();
    if (!natural && !fans_running())
        return;
    const bool fixed = read_number(f.text(ctl::Combo1)) == fixed_length_height;
    if (natural && !fixed)
        update_output_designation();
    const auto length =
        calc::read_int16_input(*this, fixed ? ctl::Combo10 : ctl::Sekchia, length_field);
    if (!length)
        return;
    const auto q = output_of_length(*length, factor);
    if (!q)
        return;
    const std::string_view prefix = !natural ? fans_prefix
                                    : fixed  ? natural_85_prefix
                                             : result_prefix;
    f.set_text(ctl::Label5, line(prefix, Pribor, calc::single_text(*q, separator())));
}

void MelotCalcWindow::calculate_length(double factor) {
    calc::Form &f = form();
    const bool natural = natural_convection();
    const bool fans = fans_running();
    const bool fixed = read_number(f.text(ctl::Combo1)) == fixed_length_height;
    std::int16_t length = 0;
    float q = 0;
    if (const double typed = read_number(f.text(ctl::Text1)); typed > 0) {
        const float required = calc::single(typed);
        std::vector<std::int16_t> candidates;
        if (natural || fans) {
            if (fixed)
                candidates.assign(L_Fix.begin(), L_Fix.end());
            else
                for (int l = first_search_length; l <= last_search_length; l += search_step)
                    candidates.push_back(static_cast<std::int16_t>(l));
        }
        bool found = false;
        for (std::int16_t candidate : candidates) {
            const auto output = output_of_length(candidate, factor);
            if (!output)
                return;
            length = candidate;
            q = *output;
            if (q > required) {
                found = true;
                break;
            }
        }
        if (!found)
            calc::show_not_found(*this);
    }
    const std::string key = f.text(ctl::Combo2) + " " + f.text(ctl::Combo4) + "х" +
                            f.text(ctl::Combo1) + "х" + calc::int16_text(length) + " " +
                            f.text(ctl::Combo5);
    if (natural && !fixed) {
        update_output_designation();
        f.set_text(ctl::Label5, line(result_prefix, key, calc::result_text(q, separator())));
        f.set_text(ctl::Label10, key);
    } else if (natural || fans) {
        f.set_text(ctl::Label5, line(natural ? natural_85_prefix : fans_prefix, key,
                                     calc::single_text(q, separator())));
    }
}

} // namespace melot
