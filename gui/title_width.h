// The room a caption needs in the title bar the window manager draws,
// measured in the desktop's title font, and message boxes made that wide.
#pragma once

#include <QString>

class QMessageBox;

namespace gui {

int title_bar_width(const QString &caption);

// Before the box is shown: at least as wide as its title needs, as far as
// Qt lets a message box grow on its screen (a box made wider would have
// its text broken anywhere).
void widen_for_title(QMessageBox &box);

} // namespace gui
