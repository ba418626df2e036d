// The widget drawn for each kind of control, with the look it keeps: a
// label's wrapping and alignment, the system colours of frames, pictures
// and the labels inside them, a list's text field, the control's font.
// Texts, entries, ticks, visibility and places come later, from the model.
#pragma once

#include "form.h"

#include <QString>
#include <QWidget>

namespace gui {

// A new widget for a control other than the window, inside parent, named
// after the control; in_frame says whether parent is a frame or picture
// rather than the window.
QWidget *make_control_widget(const calc::Control &control, QWidget *parent, bool in_frame,
                             const QString &family);

} // namespace gui
