// The main of every calculator program, built once per program of the
// list with CALC_PROGRAM naming it: it shows that program's window in the
// Qt view. The window is taken from the program's row when this compiles,
// so that the program links its own window only.
#include "rows.h"
#include "run_calculator.h"

namespace {

constexpr programs::Program program = programs::named(CALC_PROGRAM);

} // namespace

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, program);
}
