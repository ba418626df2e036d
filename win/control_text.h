// What a native control shows, read back as a person sees it.
#pragma once

#include "windows_api.h"

#include <string>
#include <vector>

namespace win {

// The text of a window: the caption of a window, label, button or frame,
// the text of a text box or of a list's text field.
std::wstring window_text(HWND hwnd);

// The entries of a list, in order.
std::vector<std::wstring> list_entries(HWND combo);

} // namespace win
