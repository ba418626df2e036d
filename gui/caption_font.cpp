/*
 * Chooses the font and width of a label's caption and remembers the answer for each label. fit
 * reuses the remembered answer until the text, font, size, room or alignment differs, and only
 * then calls measure. measure takes the widths from view_geometry and lets it try smaller point
 * sizes through a callback that ends in fits. Only fit changes the label, and only its font; the
 * width is returned for the caller to apply.
 */
#include "caption_font.h"

#include "caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <optional>

namespace gui {
namespace {

// A caption in one line is judged by its width alone, a wrapped one by its height when broken at
// the given width.
bool fits(const QLabel &label, const QFont &font, QSize size) {
    const QFontMetrics metrics(font);
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= size.width();
    return metrics.boundingRect(QRect(QPoint(0, 0), size), Qt::TextWordWrap, label.text())
               .height() <= size.height();
}

} // namespace

int CaptionFitter::fit(QLabel &label, const QFont &font, QSize size, int room, calc::Align align) {
    auto it = fitted_.find(&label);
    if (it == fitted_.end() || it->second.text != label.text() || it->second.font != font ||
        it->second.size != size || it->second.room != room || it->second.align != align)
        it = fitted_.insert_or_assign(&label, measure(label, font, size, room, align)).first;
    if (label.font() != it->second.fitted)
        label.setFont(it->second.fitted);
    return it->second.width;
}

CaptionFitter::Fitted CaptionFitter::measure(const QLabel &label, const QFont &font, QSize size,
                                             int room, calc::Align align) const {
    const int advance = QFontMetrics(font).horizontalAdvance(label.text());
    const view_geometry::CaptionWidths widths =
        view_geometry::caption_widths(size.width(), room, advance, label.wordWrap(), align);
    const QSize text_size(widths.text, size.height());
    const auto fits_at = [&](double points) {
        // At the control's own size a caption in one line is as wide as
        // measured above.
        if (points == font.pointSizeF() && !label.wordWrap())
            return advance <= text_size.width();
        QFont sized = font;
        sized.setPointSizeF(points);
        return fits(label, sized, text_size);
    };
    const std::optional<double> points = view_geometry::smaller_points(
        font.pointSizeF(), text_size.width(), advance, label.wordWrap(), fits_at);
    QFont fitted = font;
    // Without a value the caption keeps the control's own font.
    if (points)
        fitted.setPointSizeF(*points);
    return {label.text(), font, size, room, align, fitted, widths.label};
}

} // namespace gui
