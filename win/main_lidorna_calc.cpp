// lidorna_calc.exe: Лидорна column radiators, one or two rows in depth.
#include "lidorna_calc_window.h"
#include "program_start.h"

#include "windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(lidorna::make_lidorna_calc, "lidorna_calc", show_command);
}
