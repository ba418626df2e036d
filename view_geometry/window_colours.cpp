#include "window_colours.h"

#include "frames.h"

#include <string_view>

namespace view_geometry {
namespace {

using calc::ControlKind;

ControlColours own_colours(ControlKind kind) {
    switch (kind) {
    case ControlKind::Window:
        return {SystemColour::button_face, SystemColour::button_text};
    case ControlKind::Frame:
        return {SystemColour::tooltip_back, SystemColour::tooltip_text};
    case ControlKind::Picture:
        return {SystemColour::scroll_bar, SystemColour::button_text};
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
        return {SystemColour::window, SystemColour::window_text};
    case ControlKind::Button:
        return {SystemColour::button_face, SystemColour::button_text};
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::Line:
        break;
    }
    return {std::nullopt, SystemColour::button_text};
}

} // namespace

// A label in a frame or picture has the fill of its frame, as the window
// data give it; in the window it shows the form under it.
ControlColours control_colours(const calc::Form &form, const calc::Control &control) {
    ControlColours colours = own_colours(control.kind);
    if (control.kind != ControlKind::Label)
        return colours;
    if (const calc::Control *container = frame_control(form, control))
        colours.fill = own_colours(container->kind).fill;
    return colours;
}

} // namespace view_geometry
