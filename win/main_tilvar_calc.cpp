// tilvar_calc.exe: Тильвар convectors with 1 to 8 heat exchangers.
#include "program_start.h"
#include "tilvar_calc_window.h"

#include "windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(tilvar::make_tilvar_calc, "tilvar_calc", show_command);
}
