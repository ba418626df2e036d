// What the two ЛН/ЛНД windows share: their bounds, the designation, the
// section limits set by a picked mounting size, the section-count check and
// the binding of the calculation to the ЛН/ЛНД catalogue.
#pragma once

#include "calculator_window.h"
#include "radiator_calculation.h"
#include "step_box.h"

#include <cstdint>
#include <span>
#include <string>

namespace ln {

class LnWindowBase : public calc::CalculatorWindow {
  public:
    LnWindowBase(std::span<const calc::ControlRow> controls, char decimal_separator,
                 calc::MessageBox &message_box);

  protected:
    static const std::array<calc::StepperRow<LnWindowBase>, 4> steppers;

    // Family, columns, size and section texts as they stand.
    void update_output_designation();

    // The section and column bounds that a picked mounting size sets; in
    // the output direction the section count is kept within them.
    void apply_size_limits(bool keep_section_count);

    // The upper section bound checked on a change of Sekchia.
    void check_section_count();

    void fill_family_and_sizes();

    static const calc::RadiatorCatalogueFunctions catalogue;

    // The press in a direction: the result line with the designation (and
    // the flow line when asked) or the search's line.
    bool press(calc::Direction direction, bool write_flow_line);

    float Delta_T = 0;
    std::string Pribor;
    std::int16_t UpDown_Tip_Min = 0;
    std::int16_t UpDown_Tip_Max = 0;
    std::int16_t UpDown_sec_Min = 0;
    std::int16_t UpDown_sec_Max = 0;
};

} // namespace ln
