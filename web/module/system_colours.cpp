/*
 * Picks the two system colour indices for a control. A table gives each kind its own pair, and a
 * label or check box standing in another container then trades its background for that
 * container's. Just the direct parent is looked at, and the text colour stays the control's own.
 */
#include "system_colours.h"

#include <array>

namespace web {
namespace {

using calc::ControlKind;

struct KindColours {
    ControlKind kind;
    SystemColours colours;
};

// The size is written out, so another row needs a larger number here; a removed one needs a
// smaller, or a zeroed row stays.
constexpr std::array<KindColours, 9> kind_colours{{
    {ControlKind::Window, {button_face, button_text}},
    {ControlKind::Label, {button_face, button_text}},
    {ControlKind::TextBox, {window_background, window_text}},
    {ControlKind::ComboBox, {window_background, window_text}},
    {ControlKind::Button, {button_face, button_text}},
    {ControlKind::CheckBox, {button_face, button_text}},
    {ControlKind::Frame, {tooltip_background, tooltip_text}},
    {ControlKind::Picture, {scroll_bar, button_text}},
    {ControlKind::Line, {button_face, window_text}},
}};

SystemColours own_colours(ControlKind kind) {
    for (const KindColours &row : kind_colours)
        if (row.kind == kind)
            return row.colours;
    // A kind without a row is drawn as a button face.
    return {button_face, button_text};
}

bool takes_container_background(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::CheckBox;
}

} // namespace

SystemColours system_colours(const calc::Form &form, const calc::Control &control) {
    SystemColours colours = own_colours(control.kind);
    if (!takes_container_background(control.kind) || control.parent.empty())
        return colours;
    const calc::Control *container = form.find(control.parent);
    // A check box in a frame changes from back 15 to 24 and keeps text 18. In the window itself,
    // or with a parent that is not found, it stays at 15.
    if (container && container->kind != ControlKind::Window)
        colours.back = own_colours(container->kind).back;
    return colours;
}

} // namespace web
