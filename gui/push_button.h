// The push buttons of the windows: a button that gives no default to the
// window and draws its face in its window's shared palette
// (shared_palette.h), so that buttons of one size share the style's
// picture of their face.
#pragma once

#include <QPushButton>

class QPaintEvent;

namespace gui {

class PushButton : public QPushButton {
  public:
    explicit PushButton(QWidget *parent);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gui
