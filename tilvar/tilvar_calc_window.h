// The window of tilvar_calc: Тильвар convectors with 1 to 8 heat exchangers
// and a direct or thermostatic-valve connection; the output of a given
// device, or the shortest length from 500 to 2200 mm for a required output,
// with the largest-output hint.
#pragma once

#include "calculator_window.h"
#include "step_box.h"
#include "tilvar_lists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tilvar {

class TilvarCalcWindow : public calc::CalculatorWindow {
  public:
    TilvarCalcWindow(char decimal_separator, calc::MessageBox &message_box);
    void activate() override;

  private:
    static const std::array<calc::StepperRow<TilvarCalcWindow>, 2> steppers;

    void type_picked();       // Combo2 Click
    void width_picked();      // Combo4 Click
    void height_picked();     // Combo1 Click
    void exchangers_picked(); // Combo5 Click
    void connection_picked(); // Combo6 Click
    void direction_picked();  // Combo3 Click
    void length_changed();    // Sekchia Change
    void calculate();         // cmdRaschet Click

    void update_output_designation();
    void update_selection_designation();
    void show_max_output_hint();
    // The designation of the current direction; in direction 1 after the
    // hint.
    void refresh_view();
    void update_designation_of_direction();

    void show_output_inputs();
    void show_selection_inputs();

    // Clears the list, fills it and chooses its first entry (which runs the
    // list's Click).
    void refill(calc::ControlName list, Entries entries);
    std::int16_t chosen(calc::ControlName list) const;

    float Delta_T = 0;
    std::string Pribor;
    calc::Direction Napr_rasch = calc::Direction::output;
    std::string myPribor;  // the output key of the last hint
    std::string myPribor1; // the exponent key of the last hint or press
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_tilvar_calc(char decimal_separator,
                                                         calc::MessageBox &message_box);

} // namespace tilvar
