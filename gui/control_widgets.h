// The widget drawn for each kind of control, with the look it keeps: a
// label's wrapping and alignment, a list's text field, the control's font.
// Colours, texts, entries, ticks, visibility and places come later, from
// the window's colours and the model.
#pragma once

#include "form.h"

#include <QFont>
#include <QWidget>

namespace gui {

// A new widget for a control other than the window, inside parent, named
// after the control, drawn in its font (control_font).
QWidget *make_control_widget(const calc::Control &control, QWidget *parent, const QFont &font);

} // namespace gui
