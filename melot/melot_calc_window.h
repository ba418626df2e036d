// The window of melot_calc: Мелот floor convectors under a rolled grille,
// "Мелот В" with fans; the output of a given casing, or the shortest length
// whose output exceeds a required one, with the largest-output hint.
#pragma once

#include "calculator_window.h"
#include "step_box.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace melot {

// The heights a width pick offers: those of "Мелот", only 85, or by the
// model ("Мелот" all three, "Мелот В" only 120, no model chosen: unchanged).
enum class Heights { melot, only_85, by_model };

class MelotCalcWindow : public calc::CalculatorWindow {
  public:
    MelotCalcWindow(char decimal_separator, calc::MessageBox &message_box);
    void activate() override;

  private:
    static const std::array<calc::StepperRow<MelotCalcWindow>, 2> steppers;

    // Selection rules (melot_calc_window.cpp).
    void model_picked();        // Combo2 Click
    void width_picked();        // Combo4 Click
    void height_picked();       // Combo1 Click
    void material_picked();     // Combo7 Click
    void slat_width_picked();   // Combo8 Click
    void fixed_length_picked(); // Combo10 Click
    void direction_picked();    // Combo3 Click
    void fans_clicked();        // Check1 Click
    void length_changed();      // Sekchia Change
    void common_tail();         // Combo5, Combo6 and Combo9 Click, and the end of most picks

    void refill(calc::ControlName list, std::initializer_list<std::string_view> entries);
    void refill_fixed_lengths();
    void refill_heights(Heights heights);
    void show_length_box(bool shown);

    void update_output_designation();
    void update_selection_designation();
    void show_max_output_hint();
    std::string material_abbreviation();

    // Shared by the hint and the calculation.
    std::int16_t chosen_model() const;
    bool fans_running() const;
    bool natural_convection() const;
    void set_exponent();
    std::optional<double> temperature_factor() const;
    std::string size_key() const;
    std::optional<std::int16_t> catalogue_output(std::string_view key, std::int16_t length);

    // The calculation (melot_calculation.cpp).
    void calculate(); // cmdRaschet Click
    std::optional<float> output_of_length(std::int16_t length, double factor);
    void calculate_output(double factor);
    void calculate_length(double factor);

    float Delta_T = 0;
    std::string Pribor;
    std::string Tip_resh;
    std::int16_t L_Min = 0;
    std::int16_t L_Max = 0;
    calc::Direction Napr_rasch = calc::Direction::output;
    std::string myPribor;
    std::int16_t Mat_pl = 0;
    float Kof_N = 0;
    float myKof_resh = 0;
    std::array<std::int16_t, 9> L_Fix{};
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_melot_calc(char decimal_separator,
                                                        calc::MessageBox &message_box);

} // namespace melot
