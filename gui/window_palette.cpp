/*
 * Translates the window's system colours into Qt palettes. One table drives the whole window's
 * palette: window_palette walks it and sets its roles for the active, inactive and disabled
 * states. Single widgets with colours of their own are then adjusted by use_colours, which changes
 * the palette the widget already has instead of building a new one.
 */
#include "window_palette.h"

#include <QWidget>

#include <array>
#include <cstdint>

namespace gui {
namespace {

using view_geometry::Rgb;
using view_geometry::rgb_of;
using view_geometry::SystemColour;

// A role as the window shows it usable and unusable. Where the window data
// name no system colour for a role (the middle shade of a bevel, links,
// alternate rows), the value is that of the same light scheme.
struct PaletteRow {
    QPalette::ColorRole role;
    Rgb usable;
    Rgb unusable;
    // Opaque unless a row says otherwise; the placeholder row gives 128, about half transparent,
    // so its text looks paler than typed text of the same colour.
    std::uint8_t alpha = 255;
};

constexpr Rgb mid_shade{184, 184, 184};
constexpr Rgb unusable_shadow{177, 177, 177};
constexpr Rgb unusable_highlight{145, 145, 145};
constexpr Rgb link{0, 0, 255};
constexpr Rgb visited_link{255, 0, 255};
constexpr Rgb alternate_base{247, 247, 247};

// The count must be kept equal to the rows written. One row too many does not compile, but one too
// few does: the left-over element has role 0, which is WindowText, and being last it would
// overwrite the first row.
constexpr std::array<PaletteRow, 20> palette_rows{{
    {QPalette::WindowText, rgb_of(SystemColour::button_text), rgb_of(SystemColour::gray_text)},
    {QPalette::Button, rgb_of(SystemColour::button_face), rgb_of(SystemColour::button_face)},
    {QPalette::Light, rgb_of(SystemColour::button_highlight),
     rgb_of(SystemColour::button_highlight)},
    {QPalette::Midlight, rgb_of(SystemColour::button_light), rgb_of(SystemColour::button_light)},
    {QPalette::Dark, rgb_of(SystemColour::button_shadow), rgb_of(SystemColour::gray_text)},
    {QPalette::Mid, mid_shade, mid_shade},
    {QPalette::Text, rgb_of(SystemColour::window_text), rgb_of(SystemColour::gray_text)},
    {QPalette::BrightText, rgb_of(SystemColour::button_highlight),
     rgb_of(SystemColour::button_highlight)},
    {QPalette::ButtonText, rgb_of(SystemColour::button_text), rgb_of(SystemColour::gray_text)},
    {QPalette::Base, rgb_of(SystemColour::window), rgb_of(SystemColour::button_face)},
    {QPalette::Window, rgb_of(SystemColour::button_face), rgb_of(SystemColour::button_face)},
    {QPalette::Shadow, rgb_of(SystemColour::dark_shadow), unusable_shadow},
    {QPalette::Highlight, rgb_of(SystemColour::highlight), unusable_highlight},
    {QPalette::HighlightedText, rgb_of(SystemColour::highlight_text),
     rgb_of(SystemColour::highlight_text)},
    {QPalette::Link, link, link},
    {QPalette::LinkVisited, visited_link, visited_link},
    {QPalette::AlternateBase, alternate_base, alternate_base},
    {QPalette::ToolTipBase, rgb_of(SystemColour::tooltip_back), rgb_of(SystemColour::tooltip_back)},
    {QPalette::ToolTipText, rgb_of(SystemColour::tooltip_text), rgb_of(SystemColour::tooltip_text)},
    {QPalette::PlaceholderText, rgb_of(SystemColour::window_text),
     rgb_of(SystemColour::window_text), 128},
}};

QColor qt_colour(Rgb rgb, std::uint8_t alpha) {
    return QColor(rgb.red, rgb.green, rgb.blue, alpha);
}

} // namespace

QColor qt_colour(Rgb rgb) {
    return qt_colour(rgb, 255);
}

QPalette window_palette() {
    QPalette palette;
    for (const PaletteRow &row : palette_rows) {
        const QColor usable = qt_colour(row.usable, row.alpha);
        palette.setColor(QPalette::Active, row.role, usable);
        // Inactive equals active, so the colours stay as they are when the window loses the focus.
        palette.setColor(QPalette::Inactive, row.role, usable);
        palette.setColor(QPalette::Disabled, row.role, qt_colour(row.unusable, row.alpha));
    }
    return palette;
}

void use_colours(QWidget &widget, const view_geometry::ControlColours &colours) {
    // Starting from the widget's present palette keeps the roles not set here. setColor without a
    // group sets all three states, so the text has the same colour when the widget is disabled.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, qt_colour(rgb_of(colours.text)));
    if (colours.fill)
        palette.setColor(QPalette::Window, qt_colour(rgb_of(*colours.fill)));
    widget.setPalette(palette);
    // A child widget does not paint its Window colour by itself, so a fill needs this switch.
    // Without a fill it is turned off and the parent's background shows through, also when an
    // earlier call had set one.
    widget.setAutoFillBackground(colours.fill.has_value());
}

} // namespace gui
