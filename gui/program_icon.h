// The icon of the running program at every size its package installs. Each
// program carries its own icon as resources under :/program-icon (see
// packaging/CMakeLists.txt); a tool that carries none gets a null icon.
#pragma once

#include <QIcon>

namespace gui {

QIcon program_icon();

} // namespace gui
