// The window of melot_calc: Мелот floor convectors under a rolled grille,
// "Мелот В" with fans; the output of a given casing, or the shortest length
// whose output exceeds a required one, with the largest-output hint.
#pragma once

#include "convector_window.h"
#include "melot_calculation.h"
#include "melot_lists.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace melot {

// The window-level variables of melot_calc beyond those of every convector
// window, and the result of the last press that wrote its line.
struct MelotVariables {
    std::string Tip_resh;
    std::int16_t L_Min = 0;
    std::int16_t L_Max = 0;
    std::int16_t Mat_pl = 0;
    float Kof_N = 0;
    float myKof_resh = 0;
    std::array<std::int16_t, 9> L_Fix{};
    std::optional<MelotResult> last_result;
};

// Only the search names the calculate button; the length steppers are
// bounded by L_Min and L_Max.
extern const calc::ConvectorSettings melot_settings;

class MelotCalcWindow final
    : public calc::ConvectorProgram<MelotCalcWindow, MelotVariables, melot_settings> {
  public:
    using ConvectorProgram::ConvectorProgram;
    void activate() override;
    std::optional<calc::CalculationRecord> last_calculation() const override;

  private:
    void connect_own() override;

    // Selection rules (melot_calc_window.cpp).
    void family_picked() override; // Combo2 Click: the model
    void width_picked() override;  // Combo4 Click
    void material_picked();        // Combo7 Click
    void slat_width_picked();      // Combo8 Click
    void fixed_length_picked();    // Combo10 Click
    void fans_clicked();           // Check1 Click
    void length_changed_in_search() override;
    std::int16_t shortest_length() const override { return L_Min; }
    std::int16_t longest_length() const override { return L_Max; }

    void refill_fixed_lengths();
    void refill_heights(Heights heights);
    void show_length_box(bool shown);

    void update_output_designation() override;
    void update_selection_designation() override;
    std::string grille_designation();
    std::string material_abbreviation();
    void show_max_output_hint() override;
    std::string max_output_hint(Convection air);

    // Shared by the hint and the press.
    std::int16_t chosen_model() const;
    Convection convection() const;
    std::string size_key() const;

    // The press (melot_press.cpp): reads the input, computes, and shows the
    // result as message boxes and lines.
    bool calculate() override;
    MelotInput press_input() const;
    bool show_result(const MelotResult &result);
    void write_output_line(const MelotResult &result);
    void write_length_lines(const MelotResult &result);
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_melot_calc(char decimal_separator,
                                                        calc::MessageBox &message_box);

} // namespace melot
