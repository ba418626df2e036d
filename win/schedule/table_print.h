// «Печать…» of the schedule: its table ruled as on paper, through the
// system's print dialog (a landscape page unless the dialog is told
// otherwise). Every page has the object's name (or the program's title
// where there is none) and the date at its top and «Страница N из M» at
// its foot; the object and the regime stand over the table, whose head row
// comes again on every page, and the totals and the list of devices under
// it. A cell too long for its column wraps. A cancelled dialog prints
// nothing; where the print fails a box over the window says so.
#pragma once

#include "schedule.h"

#include "windows_api.h"

#include <string>
#include <vector>

namespace win_schedule {

// A text of a printed page and the rectangle it is drawn in; a cell of the
// table has its rule round it.
struct PrintedText {
    std::wstring text;
    RECT place;
    bool bold = false;
    bool red = false;   // a row short of its loss
    bool ruled = false; // a cell of the table
    UINT format = 0;    // how DrawTextW lays it out
};

struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<RECT> rules; // lines under the heading
};

// The pages of the schedule on a page of the device's size (the printable
// area of dc, which also measures the texts), with the heading and the date
// at the top of each.
std::vector<PrintedPage> schedule_pages(HDC dc, const schedule::Schedule &schedule,
                                        const std::wstring &heading, const std::wstring &date);

void draw_page(HDC dc, const PrintedPage &page);

// «Страница N из M».
std::wstring page_number(int page, int pages);

// Today as a Russian system writes the short date.
std::wstring today();

void print_schedule(HWND owner, const schedule::Schedule &schedule);

} // namespace win_schedule
