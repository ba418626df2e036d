// The room a caption needs in the title bar the window manager draws, and
// message boxes made that wide. The caption is measured at the size and
// weight of the desktop's title font in the window's own family: the
// window manager's face is not known, and a face of its own would cost the
// window's start a font it never draws with.
#pragma once

#include <QString>

class QMessageBox;

namespace gui {

int title_bar_width(const QString &caption);

// Pixels between the lines of that font: the frame a window manager draws
// is reckoned by it (view_geometry::reckoned_frame).
int title_line_height();

// Before the box is shown: at least as wide as its title needs, as far as
// Qt lets a message box grow on its screen (a box made wider would have
// its text broken anywhere).
void widen_for_title(QMessageBox &box);

} // namespace gui
