// libcalc_first_frame_hook.so: loaded ahead of a Qt program with
// LD_PRELOAD, it ends the program once the first window it paints has
// painted its first frame and reports that frame as first_frame.h tells.
// The start-up comparison starts the programs as they are installed, their
// own binaries with their own resources, and the empty window the same way.
#include "first_frame.h"

#include <QCoreApplication>

namespace {

void watch_the_first_window() {
    bench::quit_after_first_window_frame();
}

} // namespace

// Run as the application object is made.
Q_COREAPP_STARTUP_FUNCTION(watch_the_first_window)
