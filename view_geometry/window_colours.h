// The colours a window is drawn in, whatever the desktop's theme. The
// window data name system colours (&H80000018& is system colour 24, the
// tooltip background); each has one value here, that of the light desktop
// scheme the windows were laid out on, so that every caption keeps the
// contrast against its fill it was laid out with. Which colours a control
// takes follows its kind: frames the tooltip colours, pictures the scroll
// bar colour, the labels inside them the fill of their frame, boxes and
// lists the colours of a window's client area.
#pragma once

#include "form.h"

#include <array>
#include <cstdint>
#include <optional>

namespace view_geometry {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    constexpr bool operator==(const Rgb &) const = default;
};

// The system colours by their index in the window data.
enum class SystemColour : int {
    scroll_bar = 0,
    window = 5,      // the client area of a box or list
    window_text = 8, // its text
    highlight = 13,  // a chosen entry, the focus
    highlight_text = 14,
    button_face = 15, // the form, buttons, check boxes
    button_shadow = 16,
    gray_text = 17,   // the text of a control that cannot be used
    button_text = 18, // captions
    button_highlight = 20,
    dark_shadow = 21,
    button_light = 22,
    tooltip_text = 23,
    tooltip_back = 24,
};

struct SystemColourRow {
    SystemColour colour;
    Rgb rgb;
};

inline constexpr std::array<SystemColourRow, 14> system_colours{{
    {SystemColour::scroll_bar, {200, 200, 200}},
    {SystemColour::window, {255, 255, 255}},
    {SystemColour::window_text, {0, 0, 0}},
    {SystemColour::highlight, {48, 140, 198}},
    {SystemColour::highlight_text, {255, 255, 255}},
    {SystemColour::button_face, {239, 239, 239}},
    {SystemColour::button_shadow, {159, 159, 159}},
    {SystemColour::gray_text, {190, 190, 190}},
    {SystemColour::button_text, {0, 0, 0}},
    {SystemColour::button_highlight, {255, 255, 255}},
    {SystemColour::dark_shadow, {118, 118, 118}},
    {SystemColour::button_light, {202, 202, 202}},
    {SystemColour::tooltip_text, {0, 0, 0}},
    {SystemColour::tooltip_back, {255, 255, 220}},
}};

constexpr Rgb rgb_of(SystemColour colour) {
    for (const SystemColourRow &row : system_colours)
        if (row.colour == colour)
            return row.rgb;
    throw "a system colour without a value";
}

// What a control is drawn in: its fill (none where it shows what lies
// under it) and the colour of its caption or text.
struct ControlColours {
    std::optional<SystemColour> fill;
    SystemColour text;
    bool operator==(const ControlColours &) const = default;
};

ControlColours control_colours(const calc::Form &form, const calc::Control &control);

} // namespace view_geometry
