#include "push_button.h"

#include "shared_palette.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace gui {

PushButton::PushButton(QWidget *parent) : QPushButton(parent) {
    setAutoDefault(false);
}

// As QPushButton draws itself, in the shared palette of the same colours.
void PushButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = shared_palette(*this, option.palette);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace gui
