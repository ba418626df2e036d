// What a person waits for in each program's real Qt view (offscreen): a
// click on the calculate button until the result label has been painted
// anew, in both directions, and a pick from the selection chain's list,
// with all the handlers it runs nested, until every widget is back in line
// with the window. Each press follows a change of the air temperature made
// outside the timed part, so that every press writes a new result. Nothing
// here asserts a time.
#include "benchmark_cases.h"
#include "font_setup.h"
#include "form_view.h"
#include "frame_names.h"
#include "programs.h"
#include "silent_message_box.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

using programs::Program;

constexpr std::array<std::string_view, 2> air_temperatures{"20", "10"};

// Counts the paint events of one widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Paints what is due now, as the window does when its update comes.
void paint_now(QWidget &window) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

struct ShownView {
    explicit ShownView(const Program &program)
        : window(program.make_window(',', boxes)), view(*window) {
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            std::fputs("view_bench: the window is not on the screen\n", stderr);
        paint_now(view);
    }
    void run(std::span<const bench::FormStep> steps) {
        for (const bench::FormStep &step : steps)
            bench::run_step(window->form(), step);
        view.sync();
        paint_now(view);
    }
    bench::SilentMessageBox boxes;
    std::unique_ptr<calc::CalculatorWindow> window;
    gui::FormView view;
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void press(benchmark::State &state, const Program &program, bool search) {
    ShownView shown(program);
    if (search)
        shown.run(bench::required_cases(program.name).to_search);
    QWidget *button = shown.view.widget(calc::ctl::cmdRaschet.view());
    QWidget *result = shown.view.widget(calc::ctl::Label5.view());
    PaintCounter painted(*result);
    std::size_t next = 0;
    for (auto _ : state) {
        shown.window->form().set_text(calc::ctl::TxtTemp_voz, air_temperatures[next]);
        next = 1 - next;
        shown.view.sync();
        paint_now(shown.view);
        const int before = painted.count;
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        paint_now(shown.view);
        state.SetIterationTime(seconds_since(start));
        if (painted.count == before) {
            state.SkipWithError("the press painted no new result");
            break;
        }
    }
}

void pick(benchmark::State &state, const Program &program) {
    ShownView shown(program);
    const bench::BenchmarkCases &cases = bench::required_cases(program.name);
    shown.run(cases.chain_setup);
    auto *list = qobject_cast<QComboBox *>(shown.view.widget(cases.chain_list.view()));
    const std::array<int, 2> indices{list->findText(QString::fromUtf8(cases.chain_entries[0])),
                                     list->findText(QString::fromUtf8(cases.chain_entries[1]))};
    if (indices[0] < 0 || indices[1] < 0) {
        state.SkipWithError("the list lacks an entry of the chain");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // As the list reports a pick of the user's.
        list->setCurrentIndex(indices[next]);
        emit list->activated(indices[next]);
        state.SetIterationTime(seconds_since(start));
        next = 1 - next;
    }
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::use_program_fonts();
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    for (const Program &program : programs::all()) {
        const std::string name(program.name);
        benchmark::RegisterBenchmark((name + "/view_press_direction_0").c_str(), press, program,
                                     false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        if (!bench::required_cases(program.name).to_search.empty())
            benchmark::RegisterBenchmark((name + "/view_press_direction_1").c_str(), press, program,
                                         true)
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((name + "/view_pick").c_str(), pick, program)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
