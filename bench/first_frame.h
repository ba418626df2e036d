// The end of a start-up run: the moment the first frame of a window has
// been painted and handed to the screen, reported to the runner that times
// the run (run_measured), then the application quits. calc_start and
// qt_baseline end the same way, so that their times compare.
#pragma once

class QWidget;

namespace bench {

// The environment variable that names the descriptor run_measured reads
// the report from: one line, the monotonic clock in microseconds and the
// peak resident memory in kilobytes, both at the first frame.
inline constexpr const char *report_descriptor = "RUN_MEASURED_FD";

// Quits the application once window has painted its first frame; without
// the descriptor it only quits.
void quit_after_first_frame(QWidget &window);

} // namespace bench
