// "Другие режимы…" in the Win32 view: a small modal window over the
// calculator window with the device at the standard coolant regimes, a row
// a regime with its inlet, outlet and result (three columns of a list
// view), the room air above it, and buttons that copy the table and
// close the window. Escape, Enter and the caption's close button close it.
#pragma once

#include "coolant_regimes.h"

#include "windows_api.h"

#include <vector>

namespace win {

// The class of the window, for those that look for it.
inline constexpr wchar_t regimes_window_class[] = L"HeatingCalculatorRegimes";

// The dialog item numbers of its list and of its copy button; its close
// button is IDCANCEL.
inline constexpr int regimes_list_id = 100;
inline constexpr int regimes_copy_id = 101;

// The list's column of the inlet; the result's is two after it. The one
// before it is not shown: it names each row's regime.
inline constexpr int regimes_first_column = 1;

// Shows the window over its owner, which stays disabled until it is
// closed; returns then. The controls take the owner's font.
void show_regimes_window(HWND owner, const std::vector<calc::RegimeResult> &results, HFONT font,
                         unsigned dpi);

} // namespace win
