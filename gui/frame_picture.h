// The picture the Fusion style draws a frame's border with, loaded ahead
// of the first frame without asking every image plugin about it.
#pragma once

namespace gui {

// Call once the application is made and before the first window is
// painted; under another style it does nothing.
void load_frame_picture();

} // namespace gui
