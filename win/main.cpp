// The main of every Windows calculator program, built once per program of
// the list with CALC_PROGRAM naming it: it shows that program's window in
// the Win32 view. The window is taken from the program's row when this
// compiles, so that the program links its own window only.
#include "program_start.h"
#include "rows.h"

#include "windows_api.h"

namespace {

constexpr programs::Program program = programs::named(CALC_PROGRAM);

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
    return win::run_program(program, show_command);
}
