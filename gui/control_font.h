// The fonts of the controls: the family the window uses on this system and
// each control's size and style in it.
#pragma once

#include "control_table.h"

#include <QFont>
#include <QString>

#include <span>

namespace gui {

// "MS Sans Serif" and its stand-ins, the first the system has preferred:
// sans-serif families with Cyrillic letters, the narrower first.
std::span<const char *const> interface_families();

// The first of the interface families that the system has.
QString interface_family();

// The font of a control in the family the window uses, its size times
// shrink (a window drawn smaller to fit a small screen has its fonts
// shrunk alike). Its texts are drawn without shaping: Cyrillic, Latin,
// digits and signs need none, and the windows the programs come from drew
// them without kerning too.
QFont control_font(const calc::Font &font, const QString &family, double shrink = 1.0);

} // namespace gui
