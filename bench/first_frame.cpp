#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {
namespace {

long long monotonic_micros() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// VmHWM: the peak resident memory so far.
long peak_kilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmHWM:" && status >> value)
            return value;
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

void report(const QWidget &window) {
    const long long micros = monotonic_micros();
    const char *descriptor = std::getenv(report_descriptor);
    if (!descriptor)
        return;
    const std::string line = std::to_string(micros) + ' ' + std::to_string(peak_kilobytes()) + ' ' +
                             std::to_string(window.width()) + ' ' +
                             std::to_string(window.height()) + '\n';
    const ssize_t written = write(std::atoi(descriptor), line.data(), line.size());
    if (written != static_cast<ssize_t>(line.size()))
        std::perror("first frame: report");
    unsetenv(report_descriptor);
}

// The window's own paint event comes first in a frame; the frame is on the
// screen once the event that painted it (and the window's children) has
// been handled, which is when a call queued from the paint event runs.
void report_and_quit(QWidget &window) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&window] {
            report(window);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// Watches one window.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            report_and_quit(*static_cast<QWidget *>(watched));
        }
        return false;
    }
};

// The same over every object of the application, for the first window.
class FirstWindowFrame : public QObject {
  public:
    explicit FirstWindowFrame(QCoreApplication &application) : QObject(&application) {
        application.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            report_and_quit(*static_cast<QWidget *>(watched));
        }
        return false;
    }
};

} // namespace

void quit_after_first_frame(QWidget &window) {
    new FirstFrame(window);
}

void quit_after_first_window_frame() {
    new FirstWindowFrame(*QCoreApplication::instance());
}

} // namespace bench
