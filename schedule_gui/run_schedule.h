// The start of room_schedule: the command line (--help, --version, a
// project file to open), the application with its texts, fonts and icon,
// and the window with the project given, or else the one open at the end of
// the last session.
#pragma once

namespace schedule_gui {

int run_schedule(int argc, char **argv);

} // namespace schedule_gui
