// ln_calc_v2: ЛН/ЛНД sectional radiators, edition 2.
#include "ln_calc_v2_window.h"
#include "run_calculator.h"

int main(int argc, char **argv) {
    return gui::run_calculator(argc, argv, ln::make_ln_calc_v2);
}
