// The window of lidorna_calc: Лидорна column radiators, one or two rows in
// depth; the output and coolant flow of a given radiator, or the smallest
// section count for a required output, with the largest-output hint.
#pragma once

#include "calculator_window.h"
#include "radiator_calculation.h"
#include "step_box.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lidorna {

class LidornaCalcWindow : public calc::CalculatorWindow {
  public:
    LidornaCalcWindow(char decimal_separator, calc::MessageBox &message_box);
    void activate() override;

  private:
    static const std::array<calc::StepperRow<LidornaCalcWindow>, 4> steppers;

    void size_picked();      // Combo1 Click
    void model_picked();     // Combo2 Click
    void direction_picked(); // Combo3 Click
    void sections_changed(); // Sekchia Change
    void rows_changed();     // Tip Change
    void calculate();        // cmdRaschet Click

    // The Click handling of Combo1, also run by the model pick and the
    // section edit: the section bounds, the count kept within them in the
    // output direction, the hint in the search direction.
    void apply_size_limits();
    void apply_highest_section_count();
    void limit_typed_rows();

    void update_output_designation();
    void update_selection_designation();
    void update_designation_of_direction();

    bool compute_max_output();
    void show_max_output_hint(bool computed, double margin);

    void fill_lists();
    std::int16_t chosen_model() const;

    bool press(calc::Direction direction);

    float Delta_T = 0;
    std::string Pribor;
    calc::Direction Napr_rasch = calc::Direction::output;
    std::int16_t UpDown_sec_Min = 0;
    std::int16_t UpDown_sec_Max = 0;
    std::int16_t UpDown_Tip_Min = 0;
    std::int16_t UpDown_Tip_Max = 0;
    float Q_rasch007 = 0;
};

// The window as the program starts it.
std::unique_ptr<calc::CalculatorWindow> make_lidorna_calc(char decimal_separator,
                                                          calc::MessageBox &message_box);

} // namespace lidorna
