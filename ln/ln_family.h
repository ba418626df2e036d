// What both ЛН/ЛНД editions set up alike: the lists, the texts, the
// catalogue and the selection rules of the family.
#pragma once

#include "ln_catalogue.h"
#include "ln_size_limits.h"
#include "sectional_radiator_settings.h"

#include <array>
#include <string_view>

namespace ln {

inline constexpr std::array<std::string_view, 2> families{"ЛН", "ЛНД"};
inline constexpr std::array<std::string_view, 9> sizes{"300",  "500",  "750",  "900", "1000",
                                                       "1200", "1500", "1750", "2000"};

// ЛН and ЛНД share every value of the catalogue: the family enters no
// lookup.
inline constexpr calc::RadiatorCatalogueFunctions catalogue{
    [](std::int16_t, std::int16_t columns, std::int16_t size, std::int16_t sections) {
        return ln_nominal_output(columns, size, sections);
    },
    ln_section_factor};

inline constexpr calc::SectionalRadiatorFamily ln_family{
    .families = families,
    .sizes = sizes,
    .chooses_first_entries = false,
    .size_caption = std::nullopt,
    .depth_field = "Количество колонок по глубине",
    .sections_stepper_title = "Ограничение по секциям прибора ЛН",
    .depth_stepper_title = "Ограничение по типу прибора ЛН",
    .catalogue = catalogue,
    .size_limits = apply_ln_size_limits,
    .family_pick = calc::FamilyPick::names_device,
    .section_edit = calc::SectionEdit::names_device,
    .hint_margin = 30,
    .depth_edit_hint_margin = std::nullopt,
};

} // namespace ln
