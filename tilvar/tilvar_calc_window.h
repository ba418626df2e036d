// The window of tilvar_calc: Тильвар convectors with 1 to 8 heat exchangers
// and a direct or thermostatic-valve connection; the output of a given
// device, or the shortest length from 500 to 2200 mm for a required output,
// with the largest-output hint.
#pragma once

#include "convector_window.h"
#include "tilvar_calculation.h"
#include "tilvar_catalogue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tilvar {

// The window-level variables of tilvar_calc beyond those of every convector
// window, and the result of the last press that wrote its line.
struct TilvarVariables {
    std::string myPribor1; // the exponent key of the last hint or press
    std::optional<TilvarResult> last_result;
};

// The designations name the device on the calculate button; Label8 shows
// in direction 0 only; the length steppers have fixed bounds, and the
// lower message no unit.
extern const calc::ConvectorSettings tilvar_settings;

class TilvarCalcWindow final
    : public calc::ConvectorProgram<TilvarCalcWindow, TilvarVariables, tilvar_settings> {
  public:
    using ConvectorProgram::ConvectorProgram;
    void activate() override;
    std::optional<calc::CalculationRecord> last_calculation() const override;

  private:
    void connect_own() override;

    // Selection rules (tilvar_calc_window.cpp); myPribor holds the output
    // key of the last hint.
    void family_picked() override; // Combo2 Click: the type
    void width_picked() override;  // Combo4 Click
    void height_picked() override; // Combo1 Click
    std::int16_t shortest_length() const override { return tilvar::shortest_length; }
    std::int16_t longest_length() const override { return tilvar::longest_length; }

    void update_output_designation() override;
    void update_selection_designation() override;
    void show_max_output_hint() override;

    // The press (tilvar_press.cpp): reads the input, computes, and shows the
    // result as message boxes and lines.
    bool calculate() override;
    bool show_result(const TilvarResult &result);
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_tilvar_calc(char decimal_separator,
                                                         calc::MessageBox &message_box);

} // namespace tilvar
