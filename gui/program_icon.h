// The icon of the running program at every size its package installs. Each
// program carries its own icon as resources under :/program-icon (see
// packaging/CMakeLists.txt); a tool that carries none gets a null icon.
#pragma once

#include <QIcon>
#include <QString>

namespace gui {

QIcon program_icon();

// The icon of a folder of PNG pictures of one icon, one a size and named
// by it ("24.png"), the smallest first; null where the folder has none.
// The pictures are read, by Qt's own PNG reader alone, when the icon is
// first asked for one or for its sizes, and then it answers as QIcon's own
// icon of the same files does. QIcon::addFile would read and decode every
// file at once, at every start of a program, though only an X server's
// window manager asks for the pictures, and it would first ask every image
// plugin about each file, which opens the GIF, icon and JPEG plugins and
// their libraries.
QIcon folder_icon(const QString &folder);

} // namespace gui
