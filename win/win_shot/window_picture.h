// A picture of a window as it stands on the screen, frame and caption
// included, saved as PNG.
#pragma once

#include "windows_api.h"

#include <string>

namespace win {

// False when the picture could not be taken or written.
bool save_window_picture(HWND window, const std::wstring &png_path);

} // namespace win
