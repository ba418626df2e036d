// The height of a line of text in a font, as a control of the window draws
// it.
#pragma once

#include "windows_api.h"

namespace win {

int text_height(HWND hwnd, HFONT font);

} // namespace win
