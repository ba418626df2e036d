// "Печать…" in the Win32 view: the calculation sheet with the day's date
// under its title, as a ruled table (sheet_table.h) inside margins of 2 cm,
// through the system's print dialog. A cancelled dialog prints nothing;
// where there is no printer, or the print fails, a message box over the
// window says so.
#pragma once

#include "calculation_sheet.h"

#include "windows_api.h"

namespace win {

void print_sheet(HWND owner, const calc::Sheet &sheet);

} // namespace win
