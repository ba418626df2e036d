// The calculation sheet as the printer draws it: a table of two columns
// ruled round every cell, in the window's face at 10 points. The title,
// the heading of the regimes and the result lines are bold across both
// columns, a note goes across both, an entry or a regime is its name and
// its value; the table is as wide as its texts where the page has the room,
// else as wide as the page with the long texts wrapped in their cells. A
// row that no longer fits on the page begins the next one; each page has
// its number at the right under its table.
#pragma once

#include "calculation_sheet.h"

#include "windows_api.h"

#include <functional>

namespace win {

// Ends the page and begins the next one; false where the printer refused.
using NextPage = std::function<bool()>;

// Draws the sheet within area (in the DC's pixels) from the top of the page
// begun; the last page is left for the caller to end. False when
// next_page failed.
bool draw_sheet_table(HDC dc, const RECT &area, const calc::Sheet &sheet,
                      const NextPage &next_page);

} // namespace win
