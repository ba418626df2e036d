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

void report() {
    const long long micros = monotonic_micros();
    const char *descriptor = std::getenv(report_descriptor);
    if (!descriptor)
        return;
    const std::string line = std::to_string(micros) + ' ' + std::to_string(peak_kilobytes()) + '\n';
    const ssize_t written = write(std::atoi(descriptor), line.data(), line.size());
    if (written != static_cast<ssize_t>(line.size()))
        std::perror("first frame: report");
}

// The window's own paint event comes first in a frame; the frame is on the
// screen once the event that painted it (and the window's children) has
// been handled, which is when a call queued from the paint event runs.
class FirstFrame : public QObject {
  public:
    explicit FirstFrame(QWidget &window) : QObject(&window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    report();
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void quit_after_first_frame(QWidget &window) {
    new FirstFrame(window);
}

} // namespace bench
