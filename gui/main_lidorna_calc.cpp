// lidorna_calc: Лидорна column radiators, one or two rows in depth.
#include "lidorna_calc_window.h"
#include "run_calculator.h"

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, lidorna::make_lidorna_calc);
}
