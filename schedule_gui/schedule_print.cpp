/*
 * Lays the HTML out in a QTextDocument and paints it on the printer page by page. The layout is
 * one tall column cut into slices as high as the page's body. Each slice is shifted and clipped
 * into place, while the heading and the page number are painted straight on the page. The tables
 * are ruled after the HTML is loaded, and the page size is set before the pages are counted.
 */
#include "schedule_print.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace schedule_gui {
namespace {

constexpr double printed_points = 9;

// The schedule's tables ruled as on paper: single lines between the cells,
// the table as wide as the page, its head row again on every page.
void rule_tables(QTextDocument &document) {
    // These are the root frame's direct children, so a table nested in another keeps its own
    // format.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderBrush(Qt::black);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }
}

void draw_heading(QPainter &painter, const QRectF &band, const PrintedPage &page) {
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, page.heading);
    painter.drawText(band, Qt::AlignRight | Qt::AlignTop, page.date);
    painter.drawLine(band.bottomLeft(), band.bottomRight());
}

} // namespace

QString page_number(int page, int pages) {
    return QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
}

void print_schedule(QPrinter &printer, const QString &html, const PrintedPage &page) {
    QFont font(page.family);
    font.setPointSizeF(printed_points);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    // The painter stands at the printable area's corner.
    const QRectF area(QPointF(0, 0),
                      printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const double band = metrics.height() * 2;
    const QRectF body(0, band, area.width(), area.height() - 2 * band);

    QTextDocument document;
    // The layout has to measure with the printer's resolution, or its sizes would not match the
    // body, which is in printer pixels.
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setHtml(html);
    rule_tables(document);
    document.setPageSize(body.size());
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // begin has already opened the first page, so a new one is asked for only between pages.
        if (i > 0)
            printer.newPage();
        draw_heading(painter, QRectF(0, 0, area.width(), metrics.height() * 1.5), page);
        painter.save();
        // Brings slice i to the body's top: with a body 800 high at 100, i = 2 shows 1600 to 2400
        // and shifts by 100 - 1600 = -1500. The restore below undoes shift and clip, so that the
        // foot is drawn in page coordinates.
        painter.translate(body.left(), body.top() - i * body.height());
        const QRectF shown(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(shown);
        document.drawContents(&painter, shown);
        painter.restore();
        painter.drawText(QRectF(0, area.height() - band * 0.75, area.width(), band * 0.75),
                         Qt::AlignHCenter | Qt::AlignBottom, page_number(i + 1, pages));
    }
    painter.end();
}

} // namespace schedule_gui
