// The palette a calculator window is drawn with, whatever the desktop's
// theme: every role in every state from the window's system colours, so
// that a dark theme never puts light captions on the pale frames. The
// window's message boxes and drop-down lists take it from the window.
#pragma once

#include "window_colours.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace gui {

QColor qt_colour(view_geometry::Rgb rgb);

QPalette window_palette();

// The fill and the text colour of a label, frame, picture or check box
// (boxes, lists and buttons take theirs from the window's palette).
void use_colours(QWidget &widget, const view_geometry::ControlColours &colours);

} // namespace gui
