// ln_calc: ЛН/ЛНД sectional radiators, edition 4.1.
#include "ln_calc_window.h"
#include "run_calculator.h"

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, ln::make_ln_calc);
}
