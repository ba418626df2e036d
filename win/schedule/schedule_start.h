// The start of room_schedule.exe: its --version, the system's decimal
// separator, the schedule's window with the project named on the command
// line (as the file type's «Открыть» starts it), and the messages until the
// window is closed.
#pragma once

namespace win_schedule {

int run_schedule(int show_command);

} // namespace win_schedule
