// The drop-down list of the windows: a list with a text field of its own,
// in which typing picks nothing. What it needs only
// when it is first opened is built then: QComboBox would build a completer
// over the entries for its field and, whenever its font is set, its whole
// drop-down (about 1.3 M instructions a list at the window's start). Its
// box is drawn in its window's shared palette (shared_palette.h), so that
// lists of one size share the style's picture of the box.
#pragma once

#include <QComboBox>

class QEvent;
class QPaintEvent;

namespace gui {

class ListBox : public QComboBox {
  public:
    explicit ListBox(QWidget *parent);

    void showPopup() override;

  protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    bool opened_ = false;
};

} // namespace gui
