// schedule_window_bench: how long room_schedule's window stops answering
// while it works on a schedule of 500 rooms, offscreen: the project opened,
// the lines after a change of the outlet, the matrix of «Режимы…» and its
// dialog, an undo, the copy of the whole schedule. A timer of 1 ms runs
// beside; the longest gap between its ticks is the longest time the window
// kept a person waiting. Prints one line a step; asserts nothing.
#include "font_setup.h"
#include "matrix_dialog.h"
#include "programs.h"
#include "project_file.h"
#include "schedule.h"
#include "schedule_window.h"
#include "silent_message_box.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t rooms = 500;

// Every program's window as it opens, the rooms' devices in turn.
std::vector<schedule::RoomRow> building() {
    bench::SilentMessageBox boxes;
    std::vector<schedule::RoomRow> rows;
    std::vector<std::unique_ptr<calc::CalculatorWindow>> windows;
    for (const programs::Program &program : programs::all()) {
        windows.push_back(program.make_window(',', boxes));
        windows.back()->activate();
    }
    const auto all = programs::all();
    for (std::size_t i = 0; i < rooms; ++i)
        rows.emplace_back(schedule::Room{"Помещение " + std::to_string(i + 1),
                                         std::to_string(300 + (i * 37) % 2000), "20"},
                          all[i % all.size()], *windows[i % windows.size()]);
    return rows;
}

// The longest gap between the ticks of a 1 ms timer, and the whole time,
// from start until done tells that the window is idle again.
struct Stall {
    qint64 longest_ms = 0;
    qint64 whole_ms = 0;
};

Stall measure(const std::function<void()> &start, const std::function<bool()> &done) {
    QElapsedTimer whole;
    QElapsedTimer since_tick;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longest = std::max(longest, since_tick.restart()); });
    whole.start();
    since_tick.start();
    ticks.start();
    QTimer::singleShot(0, start);
    do
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    while (!done() || whole.elapsed() < 20);
    longest = std::max(longest, since_tick.elapsed());
    return {longest, whole.elapsed()};
}

void report(const char *step, const Stall &stall) {
    std::printf("%-44s longest stall %4lld ms, all %5lld ms\n", step,
                static_cast<long long>(stall.longest_ms), static_cast<long long>(stall.whole_ms));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::use_program_fonts();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("дом.hrs"));
    if (schedule::save_project(schedule::Schedule(',', "Жилой дом", {}, building()),
                               QFile::encodeName(path).toStdString())) {
        std::fprintf(stderr, "schedule_window_bench: cannot write the project\n");
        return 1;
    }

    schedule_gui::ScheduleWindow window(',');
    window.resize(1100, 700);
    window.show();
    const auto idle = [&] { return !window.busy(); };
    report("open the project of 500 rooms", measure([&] { window.open_file(path); }, idle));
    report("change the outlet to 60, recompute",
           measure(
               [&] {
                   window.outlet_box()->setText("60");
                   emit window.outlet_box()->editingFinished();
               },
               idle));
    report("undo the change", measure([&] { window.actions().undo->trigger(); }, idle));

    // «Режимы…» computes under its progress box, then shows its dialog: it
    // is closed as soon as it is up.
    bool shown = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *dialog =
                dynamic_cast<schedule_gui::MatrixDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    closer.start();
    report("Regimes: the matrix and its dialog",
           measure([&] { window.actions().regimes->trigger(); }, [&] { return shown; }));
    closer.stop();
    report("copy the schedule", measure([&] { window.actions().copy->trigger(); }, idle));
    return 0;
}
