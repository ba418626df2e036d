/*
 * Fits the section and column bounds to the mounting size, correcting typed values that break some
 * of them; sizes outside 300 to 500 and 750 to 2000 change nothing.
 */
#include "ln_size_limits.h"

#include "number_text.h"
#include "radiator_names.h"

namespace ln {

namespace radiator_ctl = calc::radiator_ctl;

void apply_ln_size_limits(calc::Form &f, calc::RadiatorBounds &b, calc::Direction direction) {
    // In the other direction only the section bounds move, not the count.
    const bool keep_section_count = direction == calc::Direction::output;
    const std::int16_t c = calc::saturate_to_int16(f.number(radiator_ctl::Tip));
    const std::int16_t m = calc::saturate_to_int16(f.number(radiator_ctl::Combo1));
    if (m >= 300 && m <= 500) {
        b.UpDown_sec_Min = 8;
        b.UpDown_sec_Max = 50;
        if (keep_section_count && f.number(radiator_ctl::Sekchia) < 8)
            f.set_text(radiator_ctl::Sekchia, "8");
        // Narrows the 50 just set: 40 sections at 4 columns become 35 for size 500 but stay 40 for
        // 300.
        if (m == 500 && c == 4) {
            b.UpDown_sec_Max = 35;
            if (keep_section_count && f.number(radiator_ctl::Sekchia) > 35)
                f.set_text(radiator_ctl::Sekchia, "35");
        }
    } else if (m >= 750 && m <= 2000) {
        b.UpDown_sec_Min = 4;
        b.UpDown_sec_Max = 16;
        if (keep_section_count && f.number(radiator_ctl::Sekchia) > 16)
            f.set_text(radiator_ctl::Sekchia, "16");
        // Applies in both directions, unlike the section count.
        if (c > 3)
            f.set_text(radiator_ctl::Tip, "3");
        b.UpDown_Tip_Max = 3;
    }
}

} // namespace ln
