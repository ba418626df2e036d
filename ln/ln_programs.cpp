// The two ЛН/ЛНД editions: their rows of settings of the shared
// sectional-radiator window, and the windows as the programs start them.
#include "ln_calc_v2_window.h"
#include "ln_calc_window.h"
#include "ln_names.h"

#include "ln_family.h"
#include "sectional_radiator_window.h"

namespace ln {
namespace {

// Edition 4.1: columns 1 to 4 and sections 8 to 50 at start; both
// directions.
constexpr calc::SectionalRadiatorProgram ln_calc_program{
    &ln_family, ln_calc_controls, {1, 4, 8, 50}, true, calc::DepthLimit::by_size};

// Edition 2: columns 1 to 5 and sections 8 to 50 at start; no direction,
// and no three-column rule: 4 or 5 columns can be typed at any size.
constexpr calc::SectionalRadiatorProgram ln_calc_v2_program{
    &ln_family, ln_calc_v2_controls, {1, 5, 8, 50}, false, calc::DepthLimit::five_at_any_size};

} // namespace

std::unique_ptr<calc::CalculatorWindow> make_ln_calc(char separator, calc::MessageBox &box) {
    return calc::make_sectional_radiator_window(ln_calc_program, separator, box);
}

std::unique_ptr<calc::CalculatorWindow> make_ln_calc_v2(char separator, calc::MessageBox &box) {
    return calc::make_sectional_radiator_window(ln_calc_v2_program, separator, box);
}

} // namespace ln
