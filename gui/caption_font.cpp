#include "caption_font.h"

#include "caption_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <optional>

namespace gui {
namespace {

bool fits(const QLabel &label, const QFont &font, QSize size) {
    const QFontMetrics metrics(font);
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= size.width();
    return metrics.boundingRect(QRect(QPoint(0, 0), size), Qt::TextWordWrap, label.text())
               .height() <= size.height();
}

} // namespace

void fit_caption(QLabel &label, const QFont &font, QSize size, int advance) {
    const auto fits_at = [&](double points) {
        QFont sized = font;
        sized.setPointSizeF(points);
        return fits(label, sized, size);
    };
    const std::optional<double> points = view_geometry::smaller_points(
        font.pointSizeF(), size.width(), advance, label.wordWrap(), fits_at);
    QFont fitted = font;
    if (points)
        fitted.setPointSizeF(*points);
    if (label.font() != fitted)
        label.setFont(fitted);
}

} // namespace gui
