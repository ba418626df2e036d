// A room schedule of 500 rooms, as a building's might be: a device of each
// program of the suite in the output direction and, where the program has
// one, in the search, the rooms' losses from 300 to 2300 W. Timed: every
// row's line and the totals after a change of the regime, the whole matrix
// of the six regimes, the project written and opened again (the rows'
// windows rebuilt and compared). Nothing here asserts a time.
#include "benchmark_cases.h"
#include "programs.h"
#include "project_file.h"
#include "schedule.h"
#include "silent_message_box.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t rooms = 500;

// The step as a person does it, so that the window's journal has it.
void do_as_a_person(calc::Form &form, const bench::FormStep &step) {
    if (step.action == bench::FormStep::Action::type) {
        form.type(step.control, step.text);
        return;
    }
    const auto &entries = form.at(step.control).entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == step.text)
            form.pick(step.control, static_cast<int>(i));
}

// The windows the rooms take their devices from, each as a person leaves
// it: as it opens, and turned to the search where there is one.
struct Devices {
    bench::SilentMessageBox boxes;
    std::vector<std::pair<const programs::Program *, std::unique_ptr<calc::CalculatorWindow>>>
        windows;

    Devices() {
        for (const programs::Program &program : programs::all()) {
            add(program, false);
            if (!bench::required_cases(program.name).to_search.empty())
                add(program, true);
        }
    }

    void add(const programs::Program &program, bool search) {
        auto window = program.make_window(',', boxes);
        window->activate();
        if (search)
            for (const bench::FormStep &step : bench::required_cases(program.name).to_search)
                do_as_a_person(window->form(), step);
        windows.emplace_back(&program, std::move(window));
    }
};

std::vector<schedule::RoomRow> building() {
    const Devices devices;
    std::vector<schedule::RoomRow> rows;
    for (std::size_t i = 0; i < rooms; ++i) {
        const auto &[program, window] = devices.windows[i % devices.windows.size()];
        rows.emplace_back(schedule::Room{"Помещение " + std::to_string(i + 1),
                                         std::to_string(300 + (i * 37) % 2000), "20"},
                          *program, *window);
    }
    return rows;
}

schedule::Schedule schedule_of(const std::vector<schedule::RoomRow> &rows) {
    return schedule::Schedule(',', "Жилой дом", {}, rows);
}

void recompute_after_regime_change(benchmark::State &state) {
    const auto rows = building();
    schedule::Schedule schedule = schedule_of(rows);
    schedule.totals();
    bool warm = false;
    for (auto _ : state) {
        warm = !warm;
        schedule.set_regime(warm ? schedule::Regime{"80", "60"} : schedule::Regime{"90", "70"});
        benchmark::DoNotOptimize(schedule.totals().output);
    }
}

void matrix(benchmark::State &state) {
    const auto rows = building();
    for (auto _ : state) {
        state.PauseTiming();
        schedule::Schedule schedule = schedule_of(rows);
        state.ResumeTiming();
        benchmark::DoNotOptimize(schedule.compute_matrix(std::chrono::hours(1)));
    }
}

void save(benchmark::State &state) {
    const schedule::Schedule schedule = schedule_of(building());
    const auto path = std::filesystem::temp_directory_path() / "schedule_bench_save.json";
    for (auto _ : state)
        benchmark::DoNotOptimize(schedule::save_project(schedule, path));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void open(benchmark::State &state) {
    const schedule::Schedule schedule = schedule_of(building());
    const auto path = std::filesystem::temp_directory_path() / "schedule_bench_open.json";
    schedule::save_project(schedule, path);
    for (auto _ : state) {
        auto opened = schedule::open_project(path, ',');
        benchmark::DoNotOptimize(opened);
        if (std::get<schedule::OpenedProject>(opened).schedule.size() != rooms)
            state.SkipWithError("a row was refused");
    }
    std::filesystem::remove(path);
}

BENCHMARK(recompute_after_regime_change)->Unit(benchmark::kMillisecond);
BENCHMARK(matrix)->Unit(benchmark::kMillisecond);
BENCHMARK(save)->Unit(benchmark::kMillisecond);
BENCHMARK(open)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
