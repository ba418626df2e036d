// ln_calc.exe: ЛН/ЛНД sectional radiators, edition 4.1.
#include "ln_calc_window.h"
#include "program_start.h"

#include "windows_api.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(ln::make_ln_calc, "ln_calc", show_command);
}
