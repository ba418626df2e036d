// The end of a start-up run: the moment the first frame of a window has
// been painted and handed to the screen, reported to the runner that times
// the run (run_measured), then the application quits. calc_start and
// qt_baseline end the same way, so that their times compare, and so does
// any program started with the hook (first_frame_hook.cpp) loaded ahead.
#pragma once

class QWidget;

namespace bench {

// The environment variable that names the descriptor run_measured reads
// the report from: one line, the monotonic clock in microseconds, the peak
// resident memory in kilobytes, both at the first frame, and the window's
// width and height in pixels. The first report of a process takes the
// variable away, so that a second watcher in it reports nothing.
inline constexpr const char *report_descriptor = "RUN_MEASURED_FD";

// Quits the application once window has painted its first frame; without
// the descriptor it only quits.
void quit_after_first_frame(QWidget &window);

// The same for the first window the application paints, whichever it is:
// call once the application object exists.
void quit_after_first_window_frame();

} // namespace bench
