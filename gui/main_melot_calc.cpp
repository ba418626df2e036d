// melot_calc: Мелот floor convectors under a rolled grille, "Мелот В" with fans.
#include "melot_calc_window.h"
#include "run_calculator.h"

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, melot::make_melot_calc);
}
