// The schedule on paper: its table as the library writes it in HTML, laid
// out on the printer's pages under a heading line of the object's name and
// the date, with the page's number and the count of pages at its foot.
#pragma once

#include <QString>

class QPrinter;

namespace schedule_gui {

struct PrintedPage {
    QString heading; // the object's name
    QString date;
    QString family; // the font family the table is printed in
};

void print_schedule(QPrinter &printer, const QString &html, const PrintedPage &page);

// "Страница 2 из 5".
QString page_number(int page, int pages);

} // namespace schedule_gui
