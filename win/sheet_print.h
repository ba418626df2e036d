// "Печать…" in the Win32 view: the calculation sheet, a line of text a line
// of the sheet (long lines wrapped), through the system's print dialog in
// the window's face at 10 points. A cancelled dialog prints nothing; where
// there is no printer, or the print fails, a message box over the window
// says so.
#pragma once

#include "calculation_sheet.h"

#include "windows_api.h"

namespace win {

void print_sheet(HWND owner, const calc::Sheet &sheet);

} // namespace win
