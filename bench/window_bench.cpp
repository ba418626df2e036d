// What a person waits for in each program: the activation of the window,
// a press of the calculate button in both directions, and a size or width
// pick with all the handlers it runs nested. Each case is one row of the
// program table; nothing here asserts a time.
#include "programs.h"
#include "silent_message_box.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// One user action on the form: "pick" chooses the entry with the text,
// "type" replaces the text of the box.
struct Step {
    std::string_view action;
    std::string_view control;
    std::string_view text;
};

struct ProgramCase {
    std::string_view program;
    // Turns the window to the search direction with a required output; no
    // steps for a program without one.
    std::array<Step, 2> search;
    // The list whose picks make the selection chain, picked alternately with
    // its two entries, after the setup pick when there is one; in the search
    // direction when the program has one, where a pick also computes the
    // largest-output hint.
    std::string_view chain_list;
    std::array<std::string_view, 2> chain_entries;
    Step chain_setup = {};
};

constexpr std::string_view to_search = "по заданной теплоотдаче";

constexpr std::array<ProgramCase, 5> cases{{
    {"ln_calc",
     {{{"pick", "Combo3", to_search}, {"type", "Sekchia", "1000"}}},
     "Combo1",
     {"500", "2000"}},
    {"ln_calc_v2", {}, "Combo1", {"500", "2000"}},
    {"lidorna_calc",
     {{{"pick", "Combo3", to_search}, {"type", "Sekchia", "1000"}}},
     "Combo1",
     {"155", "2000"}},
    // The widths of different heights and exchangers: each pick refills and
    // picks the dependent lists.
    {"melot_calc",
     {{{"pick", "Combo3", to_search}, {"type", "Text1", "1000"}}},
     "Combo4",
     {"200", "380"}},
    {"tilvar_calc",
     {{{"pick", "Combo3", to_search}, {"type", "Text1", "1000"}}},
     "Combo4",
     {"130", "230"},
     {"pick", "Combo2", "Тильвар плюс"}},
}};

bool has_search(const ProgramCase &c) {
    return !c.search.front().action.empty();
}

void pick(calc::Form &form, std::string_view list, std::string_view entry) {
    const calc::Control &control = form.at(list);
    for (std::size_t i = 0; i < control.entries.size(); ++i)
        if (control.entries[i] == entry) {
            form.choose_index(list, static_cast<int>(i));
            return;
        }
}

void run(calc::Form &form, const Step &step) {
    if (step.action == "pick")
        pick(form, step.control, step.text);
    else if (step.action == "type")
        form.set_text(step.control, step.text);
}

struct OpenWindow {
    explicit OpenWindow(std::string_view program) : window(find_program(program)(',', boxes)) {
        window->activate();
    }
    bench::SilentMessageBox boxes;
    std::unique_ptr<calc::CalculatorWindow> window;
};

void activation(benchmark::State &state, const ProgramCase &c) {
    bench::SilentMessageBox boxes;
    const WindowFactory make = find_program(c.program);
    for (auto _ : state) {
        auto window = make(',', boxes);
        window->activate();
        benchmark::DoNotOptimize(window->form().text("cmdRaschet"));
    }
}

void press(benchmark::State &state, const ProgramCase &c, bool search) {
    OpenWindow open(c.program);
    calc::Form &form = open.window->form();
    if (search)
        for (const Step &step : c.search)
            run(form, step);
    for (auto _ : state) {
        form.click("cmdRaschet");
        benchmark::DoNotOptimize(form.text("Label5"));
    }
}

void selection_chain(benchmark::State &state, const ProgramCase &c) {
    OpenWindow open(c.program);
    calc::Form &form = open.window->form();
    run(form, c.chain_setup);
    if (has_search(c))
        run(form, c.search.front());
    std::size_t next = 0;
    for (auto _ : state) {
        pick(form, c.chain_list, c.chain_entries[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(form.text("cmdRaschet"));
    }
}

} // namespace

int main(int argc, char **argv) {
    for (const std::string_view program : program_names())
        if (std::none_of(cases.begin(), cases.end(),
                         [program](const ProgramCase &c) { return c.program == program; }))
            std::cerr << "calc_bench: no window cases for " << program << '\n';
    for (const ProgramCase &c : cases) {
        const std::string name(c.program);
        benchmark::RegisterBenchmark((name + "/activation").c_str(), activation, c);
        benchmark::RegisterBenchmark((name + "/press_direction_0").c_str(), press, c, false);
        if (has_search(c))
            benchmark::RegisterBenchmark((name + "/press_direction_1").c_str(), press, c, true);
        benchmark::RegisterBenchmark((name + "/selection_chain").c_str(), selection_chain, c);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
