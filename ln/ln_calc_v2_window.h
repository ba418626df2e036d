// The window of ln_calc_v2: ЛН/ЛНД radiators, edition 2; the output of a
// given radiator only, with no direction and no flow line.
#pragma once

#include "ln_window_base.h"

#include <memory>

namespace ln {

class LnCalcV2Window : public LnWindowBase {
  public:
    LnCalcV2Window(char decimal_separator, calc::MessageBox &message_box);
    void activate() override;

  private:
    void size_picked();      // Combo1 Click
    void sections_changed(); // Sekchia Change
    void columns_changed();  // Tip Change
    void calculate();        // cmdRaschet Click
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_ln_calc_v2(char decimal_separator,
                                                        calc::MessageBox &message_box);

} // namespace ln
