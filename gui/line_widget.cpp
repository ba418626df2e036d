#include "line_widget.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include <algorithm>

namespace gui {

LineWidget::LineWidget(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::set_line(QPoint a, QPoint b, calc::Stroke stroke) {
    const int margin = stroke.width / 2;
    // Both end pixels, whichever way the line runs.
    const QRect box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(-margin, -margin, margin, margin);
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
    stroke_ = stroke;
    if (geometry() != box)
        setGeometry(box);
    update();
}

void LineWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::PenStyle style =
        stroke_.style == calc::LineStyle::dash_dot_dot ? Qt::DashDotDotLine : Qt::SolidLine;
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), stroke_.width, style, Qt::SquareCap));
    // Through the middle of the end pixels, so that a level line keeps its
    // width in whole pixels.
    const QPointF middle = stroke_.width % 2 ? QPointF(0.5, 0.5) : QPointF(0, 0);
    painter.drawLine(QPointF(a_) + middle, QPointF(b_) + middle);
}

} // namespace gui
