/*
 * Drives the work from a timer of zero interval, one slice for each time it fires, and takes the
 * active timer as the sign that work remains.
 */
#include "sliced_work.h"

#include <utility>

namespace schedule_gui {

SlicedWork::SlicedWork(std::function<bool()> step, std::function<void()> sliced,
                       std::function<void()> done, QObject *parent)
    : QObject(parent), step_(std::move(step)), sliced_(std::move(sliced)), done_(std::move(done)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &SlicedWork::slice);
}

void SlicedWork::start() {
    if (!timer_.isActive())
        timer_.start();
}

void SlicedWork::slice() {
    const bool all_done = step_();
    sliced_();
    if (all_done) {
        // Stopped before done_ runs, so that done_ may start the work again without the stop
        // cancelling it.
        timer_.stop();
        done_();
    }
}

void SlicedWork::finish() {
    // The loop runs on the timer's state, so the timer must be active first.
    start();
    while (timer_.isActive())
        slice();
}

} // namespace schedule_gui
