// The window of a sectional-radiator program (ln_calc, ln_calc_v2,
// lidorna_calc): family, depth, mounting size and section count with their
// steppers and bounds, the designation, the calculation direction where the
// program has one, the largest-output hint, the press and the copy. Each
// program sets it up by its row of settings.
#pragma once

#include "calculator_window.h"
#include "radiator_press.h"
#include "sectional_radiator_settings.h"
#include "step_box.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace calc {

// What the last press that gave a result found, and whether it wrote the
// flow line.
struct RadiatorPressRecord {
    RadiatorPressResult result;
    bool wrote_flow_line;
    std::string device;          // as the result line names it
    std::string required_output; // the search's, as typed
};

// The window-level variables; a copy of the window copies them all.
struct RadiatorVariables : RadiatorBounds {
    float Delta_T = 0;
    std::string Pribor;
    // Stays the output direction in a program without a direction list.
    Direction Napr_rasch = Direction::output;
    float Q_rasch007 = 0; // the output at UpDown_sec_Max sections, for the hint
    std::optional<RadiatorPressRecord> last_result;
};

class SectionalRadiatorWindow : public CalculatorWindow, private RadiatorVariables {
  public:
    SectionalRadiatorWindow(const SectionalRadiatorProgram &program, char decimal_separator,
                            MessageBox &message_box);

    void activate() override;
    std::unique_ptr<CalculatorWindow> copy(MessageBox &message_box) const override;
    std::optional<CalculationRecord> last_calculation() const override;
    std::optional<ControlName> required_output_box() const override;

  private:
    SectionalRadiatorWindow(const SectionalRadiatorWindow &other, MessageBox &message_box);

    // Installs the handlers and exposes the variables.
    void connect();
    void expose_variables();
    static std::array<StepperRow<SectionalRadiatorWindow>, 4>
    steppers(const SectionalRadiatorFamily &family);

    void size_picked();      // Combo1 Click
    void family_picked();    // Combo2 Click
    void direction_picked(); // Combo3 Click
    void sections_changed(); // Sekchia Change
    void sections_left();    // Sekchia Leave
    void depth_changed();    // Tip Change
    bool press();            // cmdRaschet Click: true when it wrote the result line

    void fill_list(ControlName list, std::span<const std::string_view> entries);
    void limit_typed_depth();
    void check_section_count();
    void update_output_designation();
    void update_designation_of_direction();

    // Sets Q_rasch007 and writes the hint; false, with Q_rasch007 0 and no
    // number in the hint, when the window's numbers give no largest output.
    bool show_max_output_hint(double margin);
    void write_hint(bool computed, double margin);

    std::int16_t chosen_family() const;
    const SectionalRadiatorFamily &family() const { return *program_->family; }

    const SectionalRadiatorProgram *program_;
};

// The window of a program, as it starts.
std::unique_ptr<CalculatorWindow>
make_sectional_radiator_window(const SectionalRadiatorProgram &program, char decimal_separator,
                               MessageBox &message_box);

} // namespace calc
