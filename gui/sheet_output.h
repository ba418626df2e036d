// Where a calculation sheet goes from the desktop: to the clipboard, as
// plain text and as an HTML table, and to a printer.
#pragma once

#include "calculation_sheet.h"

#include <QString>

class QPrinter;

namespace gui {

void put_on_clipboard(const calc::Sheet &sheet);

// The sheet's table on the printer's pages, in the window's font family,
// with the day's date under its title.
void print_sheet(QPrinter &printer, const calc::Sheet &sheet, const QString &family);

} // namespace gui
