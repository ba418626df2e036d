// melot_calc.exe: Мелот floor convectors under a rolled grille, "Мелот В" with fans.
#include "melot_calc_window.h"
#include "program_start.h"

#include "windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(melot::make_melot_calc, "melot_calc", show_command);
}
