// The fonts of the controls: the family the window uses on this system and
// each control's size and style in it.
#pragma once

#include "control_table.h"

#include <QFont>
#include <QString>

namespace gui {

// "MS Sans Serif" where the system has it, else the first of its stand-ins
// that the system has: sans-serif families with Cyrillic letters, the
// narrower first.
QString interface_family();

// The font of a control in the family the window uses.
QFont control_font(const calc::Font &font, const QString &family);

} // namespace gui
