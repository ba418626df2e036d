// The calculation sheet: the last calculation of a window as lines of text
// for the design documents: the program, the direction, the device, the
// temperatures as typed, the temperature head, what the calculation used,
// the result lines exactly as the window shows them, and the device at the
// standard coolant regimes. Written from the window as it stood right after
// its last press that gave a result; before such a press it says that
// nothing has been calculated yet. As plain text lines and as an HTML table
// for the clipboard and the printer; a printed sheet carries the date it is
// printed on under its title.
#pragma once

#include "calculator_window.h"
#include "coolant_regimes.h"

#include <chrono>
#include <string>
#include <vector>

namespace calc {

struct SheetLine {
    enum class Kind {
        title,   // the program's caption
        note,    // a line of its own: nothing calculated yet
        entry,   // what: value
        result,  // a result line of the window, verbatim
        heading, // the heading of the regimes table
        regime,  // inlet/outlet/air: the result at that regime
    };
    Kind kind;
    std::string what; // entry and regime only
    std::string value;
};

using Sheet = std::vector<SheetLine>;

Sheet calculation_sheet(const CalculatorWindow &window);

// A date as a Russian desktop writes it in short: dd.mm.yyyy.
std::string date_text(std::chrono::year_month_day date);

// The sheet as a view prints it: the entry "Дата" with the date of the print
// right under its title.
Sheet printed_sheet(Sheet sheet, std::chrono::year_month_day date);

// The heading and one line a regime: the regimes part of the sheet, as the
// regimes table copies it.
Sheet regimes_sheet(const std::vector<RegimeResult> &results);

// One text a line: "what: value" for an entry or a regime, the value alone
// otherwise.
std::vector<std::string> sheet_text_lines(const Sheet &sheet);

// The lines joined, each ended by a line feed.
std::string sheet_text(const Sheet &sheet);

// The sheet as one HTML table of two columns.
std::string sheet_html(const Sheet &sheet);

} // namespace calc
