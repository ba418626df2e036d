/*
 * Sends one sheet to the clipboard or to a printer; both routes wrap its table through
 * html_document, so a change there shows in both.
 */
#include "sheet_output.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QTextDocument>

namespace gui {
namespace {

// In points, so the text keeps its size on paper whatever the printer's resolution.
constexpr double printed_points = 10;

QString html_document(const calc::Sheet &sheet) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") +
           QString::fromStdString(calc::sheet_html(sheet)) + QStringLiteral("</body></html>");
}

std::chrono::year_month_day today() {
    const QDate date = QDate::currentDate();
    return {std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
            std::chrono::day(static_cast<unsigned>(date.day()))};
}

} // namespace

void put_on_clipboard(const calc::Sheet &sheet) {
    auto *data = new QMimeData;
    // Both formats travel in one object, and the pasting program picks the one it can use.
    data->setText(QString::fromStdString(calc::sheet_text(sheet)));
    data->setHtml(html_document(sheet));
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void print_sheet(QPrinter &printer, const calc::Sheet &sheet, const QString &family) {
    QTextDocument document;
    QFont font(family);
    font.setPointSizeF(printed_points);
    document.setDefaultFont(font);
    document.setHtml(html_document(calc::printed_sheet(sheet, today())));
    document.print(&printer);
}

} // namespace gui
