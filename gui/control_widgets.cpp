#include "control_widgets.h"

#include "caption_fit.h"
#include "control_font.h"
#include "line_widget.h"
#include "list_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace gui {
namespace {

Qt::Alignment qt_alignment(calc::Align align) {
    switch (align) {
    case calc::Align::Center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case calc::Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case calc::Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A picture area has the system's scroll-bar colour, the light grey of the
// classic desktop scheme.
void use_picture_colours(QWidget *picture) {
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    picture->setPalette(palette);
    picture->setAutoFillBackground(true);
}

// Frames and their labels take the system's tooltip colours.
void use_frame_colours(QWidget *frame) {
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
}

void use_background_of(QWidget *label, const QWidget *frame) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, frame->palette().color(QPalette::Window));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

QLabel *make_label(const calc::Control &control, QWidget *parent, bool in_frame) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(view_geometry::wraps_caption(control.place));
    label->setAlignment(qt_alignment(control.align));
    if (in_frame)
        use_background_of(label, parent);
    return label;
}

QWidget *make_widget(const calc::Control &control, QWidget *parent, bool in_frame) {
    switch (control.kind) {
    case calc::ControlKind::Label:
        return make_label(control, parent, in_frame);
    case calc::ControlKind::TextBox:
        return new QLineEdit(parent);
    case calc::ControlKind::ComboBox:
        return new ListBox(parent);
    case calc::ControlKind::Button: {
        auto *button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    case calc::ControlKind::CheckBox:
        return new QCheckBox(parent);
    case calc::ControlKind::Frame: {
        auto *frame = new QGroupBox(parent);
        use_frame_colours(frame);
        return frame;
    }
    case calc::ControlKind::Picture: {
        auto *picture = new QFrame(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        use_picture_colours(picture);
        return picture;
    }
    case calc::ControlKind::Line:
        return new LineWidget(parent);
    case calc::ControlKind::Window:
        break;
    }
    return new QWidget(parent); // the window is the view itself, never made here
}

} // namespace

QWidget *make_control_widget(const calc::Control &control, QWidget *parent, bool in_frame,
                             const QString &family) {
    QWidget *widget = make_widget(control, parent, in_frame);
    const QString name = QString::fromStdString(control.name);
    widget->setObjectName(name);
    widget->setAccessibleName(name);
    widget->setFont(control_font(control.font, family));
    return widget;
}

} // namespace gui
