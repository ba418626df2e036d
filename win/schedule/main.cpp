// room_schedule.exe: the room schedule's window in the Win32 view.
#include "schedule_start.h"

#include "windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win_schedule::run_schedule(show_command);
}
