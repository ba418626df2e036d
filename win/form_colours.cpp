/*
 * Turns the form's system colours into GDI colours and solid brushes, each brush made on first
 * request, kept by table row and deleted with its FormBrushes.
 */
#include "form_colours.h"

namespace win {
namespace {

// The colour must have a row in the table: nothing else ends the search.
std::size_t row_of(view_geometry::SystemColour colour) {
    std::size_t row = 0;
    while (view_geometry::system_colours[row].colour != colour)
        ++row;
    return row;
}

} // namespace

COLORREF colour_ref(view_geometry::SystemColour colour) {
    const view_geometry::Rgb rgb = view_geometry::rgb_of(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

FormBrushes::~FormBrushes() {
    for (const HBRUSH brush : brushes_)
        if (brush)
            DeleteObject(brush);
}

HBRUSH FormBrushes::brush(view_geometry::SystemColour colour) {
    HBRUSH &made = brushes_[row_of(colour)];
    if (!made)
        made = CreateSolidBrush(colour_ref(colour));
    return made;
}

} // namespace win
