// Qt's own texts (the box's menu of Undo, Copy and Paste, the print dialog)
// in Russian, as every text of the windows is, whatever the desktop's
// language; where the system has no Russian Qt texts they stay as Qt has
// them.
#pragma once

class QCoreApplication;

namespace gui {

// Installs Qt's Russian texts into the running application; false where the
// system has none.
bool use_russian_qt_texts(QCoreApplication &app);

} // namespace gui
