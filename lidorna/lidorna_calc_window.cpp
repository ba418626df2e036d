#include "lidorna_calc_window.h"
#include "lidorna_names.h"

#include "lidorna_catalogue.h"
#include "lidorna_controls.h"
#include "lidorna_section_limits.h"
#include "number_text.h"
#include "sectional_radiator_window.h"

#include <array>
#include <string_view>

namespace lidorna {
namespace {

constexpr std::array<std::string_view, 3> models{"Лидорна", "Лидорна A25", "Лидорна A40"};
constexpr std::array<std::string_view, 9> sizes{"155",  "300",  "500",  "750", "1000",
                                                "1250", "1500", "1750", "2000"};

constexpr std::int16_t lowest_sections = 3;

// The lowest section count is always 3; the highest is the table's for the
// chosen model, rows and size, and a combination the table does not name
// keeps the bound left from an earlier choice. A typed number beyond the
// 16-bit range compares as its true value would. In the output direction
// the section count is brought within the bounds. A count below the lowest
// is raised only once the person has finished typing it (the box's Leave
// runs these limits again), so that 12 can be typed key by key.
void apply_size_limits(calc::Form &f, calc::RadiatorBounds &b, calc::Direction direction) {
    b.UpDown_sec_Min = lowest_sections;
    if (f.number(ctl::Sekchia) < lowest_sections && !f.editing(ctl::Sekchia))
        f.set_text(ctl::Sekchia, calc::int16_text(lowest_sections));
    const auto model = static_cast<std::int16_t>(f.at(ctl::Combo2).index);
    const std::int16_t rows = calc::saturate_to_int16(f.number(ctl::Tip));
    const std::int16_t size = calc::saturate_to_int16(f.number(ctl::Combo1));
    if (const auto highest = lidorna_highest_section_count(model, rows, size))
        b.UpDown_sec_Max = *highest;
    if (direction == calc::Direction::output && f.number(ctl::Sekchia) > b.UpDown_sec_Max)
        f.set_text(ctl::Sekchia, calc::int16_text(b.UpDown_sec_Max));
}

// The models A25 and A40 have no 155 mm size. The hint is the largest
// output less 40 W, and after an edit of the rows less 30 W.
constexpr calc::SectionalRadiatorFamily lidorna_family{
    .families = models,
    .sizes = sizes,
    .chooses_first_entries = true,
    .size_caption = calc::LabelText{ctl::Label9, "2. Монтажный размер прибора, мм."},
    .depth_field = "Количество рядов по глубине",
    .sections_stepper_title = "Ограничение по секциям прибора",
    .depth_stepper_title = "Ограничение по типу прибора",
    .catalogue = {lidorna_nominal_output, lidorna_section_factor},
    .size_limits = apply_size_limits,
    .family_pick = calc::FamilyPick::leaves_first_size_and_limits,
    .section_edit = calc::SectionEdit::names_device_and_limits,
    .hint_margin = 40,
    .depth_edit_hint_margin = 30,
};

// Rows 1 to 2 and sections 3 to 32 at start; both directions.
constexpr calc::SectionalRadiatorProgram lidorna_calc_program{&lidorna_family,
                                                              lidorna_calc_controls,
                                                              {1, 2, lowest_sections, 32},
                                                              true,
                                                              calc::DepthLimit::by_size};

} // namespace

std::unique_ptr<calc::CalculatorWindow> make_lidorna_calc(char separator, calc::MessageBox &box) {
    return calc::make_sectional_radiator_window(lidorna_calc_program, separator, box);
}

} // namespace lidorna
