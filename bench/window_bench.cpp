// What a person waits for in each program: the activation of the window,
// a press of the calculate button in both directions, and a size or width
// pick with all the handlers it runs nested. The cases are the benchmark
// cases kept by each program's name (cases/); nothing here asserts a time.
#include "benchmark_cases.h"
#include "frame_names.h"
#include "programs.h"
#include "silent_message_box.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace {

using programs::Program;

void run(calc::Form &form, std::span<const bench::FormStep> steps) {
    for (const bench::FormStep &step : steps)
        bench::run_step(form, step);
}

struct OpenWindow {
    explicit OpenWindow(const Program &program) : window(program.make_window(',', boxes)) {
        window->activate();
    }
    bench::SilentMessageBox boxes;
    std::unique_ptr<calc::CalculatorWindow> window;
};

void activation(benchmark::State &state, const Program &program) {
    bench::SilentMessageBox boxes;
    for (auto _ : state) {
        auto window = program.make_window(',', boxes);
        window->activate();
        benchmark::DoNotOptimize(window->form().text(calc::ctl::cmdRaschet));
    }
}

void press(benchmark::State &state, const Program &program, bool search) {
    OpenWindow open(program);
    calc::Form &form = open.window->form();
    if (search)
        run(form, bench::required_cases(program.name).to_search);
    for (auto _ : state) {
        form.click(calc::ctl::cmdRaschet);
        benchmark::DoNotOptimize(form.text(calc::ctl::Label5));
    }
}

void selection_chain(benchmark::State &state, const Program &program) {
    OpenWindow open(program);
    calc::Form &form = open.window->form();
    const bench::BenchmarkCases &cases = bench::required_cases(program.name);
    run(form, cases.chain_setup);
    std::size_t next = 0;
    for (auto _ : state) {
        bench::run_step(
            form, {bench::FormStep::Action::pick, cases.chain_list, cases.chain_entries[next]});
        next = 1 - next;
        benchmark::DoNotOptimize(form.text(calc::ctl::cmdRaschet));
    }
}

} // namespace

int main(int argc, char **argv) {
    for (const Program &program : programs::all()) {
        const std::string name(program.name);
        benchmark::RegisterBenchmark((name + "/activation").c_str(), activation, program);
        benchmark::RegisterBenchmark((name + "/press_direction_0").c_str(), press, program, false);
        if (!bench::required_cases(program.name).to_search.empty())
            benchmark::RegisterBenchmark((name + "/press_direction_1").c_str(), press, program,
                                         true);
        benchmark::RegisterBenchmark((name + "/selection_chain").c_str(), selection_chain, program);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
