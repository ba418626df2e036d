// ln_calc_v2.exe: ЛН/ЛНД sectional radiators, edition 2.
#include "ln_calc_v2_window.h"
#include "program_start.h"

#include "windows_api.h"

// What run_program returns becomes the exit code of the process.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(ln::make_ln_calc_v2, "ln_calc_v2", show_command);
}
