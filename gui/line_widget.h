// A straight line between two points of its parent, drawn in the text
// colour with its stroke's width and pattern. The widget covers the line's
// box grown by the pen and lets the mouse through.
#pragma once

#include "control_table.h"

#include <QPoint>
#include <QWidget>

class QPaintEvent;

namespace gui {

class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget *parent);

    // The ends in pixels of the parent.
    void set_line(QPoint a, QPoint b, calc::Stroke stroke);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QPoint a_;
    QPoint b_;
    calc::Stroke stroke_;
};

} // namespace gui
