// How a sectional-radiator program sets up the window shape it shares with
// the others: a row of settings for its family (lists, texts, catalogue and
// the few selection rules in which the families differ) and one for the
// program (its controls, its bounds at activation, whether it has a
// calculation direction).
#pragma once

#include "control_name.h"
#include "control_table.h"
#include "direction.h"
#include "radiator_press.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace calc {

class Form;

// The bounds of the depth and section steppers; the section bounds also
// bound the section search.
struct RadiatorBounds {
    std::int16_t UpDown_Tip_Min = 0;
    std::int16_t UpDown_Tip_Max = 0;
    std::int16_t UpDown_sec_Min = 0;
    std::int16_t UpDown_sec_Max = 0;
};

// The bounds that a picked mounting size sets, with the section count or
// the depth brought within them where the family's rules say so.
using SizeLimits = void (*)(Form &form, RadiatorBounds &bounds, Direction direction);

// What a pick of a family does after the designation.
enum class FamilyPick {
    names_device,
    // The families after the first have no first size: the size list moves
    // to its second entry; then the size limits as after a size pick.
    leaves_first_size_and_limits,
};

// What an edit of the section count does.
enum class SectionEdit {
    // The upper bound checked in the output direction; the designation in
    // every direction but the search.
    names_device,
    // In the output direction only: the upper bound, the designation, then
    // the size limits as after a size pick; the size limits run again when
    // the person's edit of the count ends.
    names_device_and_limits,
};

// How a typed depth is limited.
enum class DepthLimit {
    // More than 5 below 600 mm: 5, with a message; more than 3 from 601 to
    // 2000 mm: 3, without one.
    by_size,
    // More than 5 at any size: 5, with a message.
    five_at_any_size,
};

struct LabelText {
    ControlName label;
    std::string_view text;
};

struct SectionalRadiatorFamily {
    std::span<const std::string_view> families; // Combo2
    std::span<const std::string_view> sizes;    // Combo1
    // Activation chooses the first family and size, running their Click,
    // before it writes their texts.
    bool chooses_first_entries;
    std::optional<LabelText> size_caption; // written at activation
    std::string_view depth_field;          // how a warning names Tip
    std::string_view sections_stepper_title;
    std::string_view depth_stepper_title;
    RadiatorCatalogueFunctions catalogue;
    SizeLimits size_limits;
    FamilyPick family_pick;
    SectionEdit section_edit;
    // The largest-output hint is that output less this margin; after an
    // edit of the depth it is written once more with the second margin
    // where there is one.
    double hint_margin;
    std::optional<double> depth_edit_hint_margin;
};

struct SectionalRadiatorProgram {
    const SectionalRadiatorFamily *family;
    std::span<const ControlRow> controls;
    RadiatorBounds bounds; // at activation
    // The direction list with the section search and its hint, the caption
    // of the section box and the flow line; without it every handler acts
    // as in the output direction.
    bool has_direction;
    DepthLimit depth_limit;
};

} // namespace calc
