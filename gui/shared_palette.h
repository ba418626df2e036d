// One palette object for each set of colours a window draws its lists and
// buttons in. The style draws a list's box and a button's face once for
// each size, state and palette and keeps the picture under the palette's
// cache key; every widget holds a copy of its own of the palette it
// inherits, under a key of its own, so each list and button of a window
// was drawn anew, though most of them stand in a few sizes and the same
// colours. Drawn in one object for their colours, they share the pictures:
// the same pixels, each picture drawn once.
#pragma once

#include <QPalette>

class QWidget;

namespace gui {

// The palette of widget's window with the colours of palette: the first
// one asked for with these colours in the window.
QPalette shared_palette(QWidget &widget, const QPalette &palette);

} // namespace gui
