// Work the schedule does a slice at a time from the event loop, so that the
// window answers between the slices: each slice computes lines for a short
// budget, then the window draws what is ready; when all is done the work
// tells so once.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace schedule_gui {

// How long one slice may compute: well under what a person notices.
inline constexpr std::chrono::milliseconds slice_budget{15};

class SlicedWork : public QObject {
  public:
    // step computes one slice and tells whether all is done; after each
    // slice sliced runs, after the last one done.
    SlicedWork(std::function<bool()> step, std::function<void()> sliced, std::function<void()> done,
               QObject *parent);

    // Starts the work, or goes on with it where it runs already: the first
    // slice comes once the event loop has handled what waits.
    void start();
    bool running() const { return timer_.isActive(); }
    // Runs the slices one after the other until all is done, here and now.
    void finish();

  private:
    void slice();

    std::function<bool()> step_;
    std::function<void()> sliced_;
    std::function<void()> done_;
    QTimer timer_;
};

} // namespace schedule_gui
