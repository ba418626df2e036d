// How long a press of the calculate button takes in ln_calc, in both
// directions, and the activation of the window. Not a test: nothing here
// asserts a time.
#include "ln_calc_window.h"

#include <benchmark/benchmark.h>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

void activation(benchmark::State &state) {
    SilentMessageBox boxes;
    for (auto _ : state) {
        auto window = ln::make_ln_calc(',', boxes);
        window->activate();
        benchmark::DoNotOptimize(window->form().text("cmdRaschet"));
    }
}
BENCHMARK(activation);

void output_press(benchmark::State &state) {
    SilentMessageBox boxes;
    auto window = ln::make_ln_calc(',', boxes);
    window->activate();
    for (auto _ : state) {
        window->form().click("cmdRaschet");
        benchmark::DoNotOptimize(window->form().text("Label5"));
    }
}
BENCHMARK(output_press);

void section_search_press(benchmark::State &state) {
    SilentMessageBox boxes;
    auto window = ln::make_ln_calc(',', boxes);
    window->activate();
    window->form().choose_index("Combo3", 1);
    window->form().set_text("Sekchia", "1000");
    for (auto _ : state) {
        window->form().click("cmdRaschet");
        benchmark::DoNotOptimize(window->form().text("Label5"));
    }
}
BENCHMARK(section_search_press);

} // namespace

BENCHMARK_MAIN();
