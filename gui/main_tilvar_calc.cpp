// tilvar_calc: Тильвар convectors with 1 to 8 heat exchangers.
#include "run_calculator.h"
#include "tilvar_calc_window.h"

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, tilvar::make_tilvar_calc);
}
