// The window of ln_calc: ЛН/ЛНД radiators, edition 4.1, with both
// calculation directions and the required-output hint.
#pragma once

#include "ln_window_base.h"

#include <memory>

namespace ln {

class LnCalcWindow : public LnWindowBase {
  public:
    LnCalcWindow(char decimal_separator, calc::MessageBox &message_box);
    void activate() override;

  private:
    void size_picked();      // Combo1 Click
    void family_picked();    // Combo2 Click
    void direction_picked(); // Combo3 Click
    void sections_changed(); // Sekchia Change
    void columns_changed();  // Tip Change
    void calculate();        // cmdRaschet Click

    void update_selection_designation();
    bool compute_max_output();
    void show_max_output_hint();
    void update_designation_of_direction();

    calc::Direction Napr_rasch = calc::Direction::output;
    float Q_rasch007 = 0;
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_ln_calc(char decimal_separator,
                                                     calc::MessageBox &message_box);

} // namespace ln
