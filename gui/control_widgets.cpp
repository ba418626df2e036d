/*
 * Maps each kind of control to a Qt widget and gives it what does not change later: its parent,
 * object name, font and, for labels, wrapping and alignment. The parent owns the new widget, so
 * callers need not delete it.
 */
#include "control_widgets.h"

#include "caption_fit.h"
#include "line_widget.h"
#include "list_box.h"
#include "push_button.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace gui {
namespace {

// Captions are held to the top in each case. Left leaves the switch and shares the final return,
// so a value outside the three also aligns left.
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

QLabel *make_label(const calc::Control &control, QWidget *parent) {
    auto *label = new QLabel(parent);
    // Plain text keeps a caption containing "<" or "&" from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    // Wrapping is decided from the control's place, not from its caption, so a text set later does
    // not change it.
    label->setWordWrap(view_geometry::wraps_caption(control.place));
    label->setAlignment(qt_alignment(control.align));
    return label;
}

// A new kind needs its own case here; otherwise it becomes a bare QWidget that draws no text.
QWidget *make_widget(const calc::Control &control, QWidget *parent) {
    switch (control.kind) {
    case calc::ControlKind::Label:
        return make_label(control, parent);
    case calc::ControlKind::TextBox:
        return new QLineEdit(parent);
    case calc::ControlKind::ComboBox:
        return new ListBox(parent);
    case calc::ControlKind::Button:
        return new PushButton(parent);
    case calc::ControlKind::CheckBox:
        return new QCheckBox(parent);
    case calc::ControlKind::Frame:
        return new QGroupBox(parent);
    case calc::ControlKind::Picture: {
        auto *picture = new QFrame(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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

QWidget *make_control_widget(const calc::Control &control, QWidget *parent, const QFont &font) {
    QWidget *widget = make_widget(control, parent);
    // Found by its control's name; the accessible name is the caption (a
    // box's or list's that of the label that names it).
    widget->setObjectName(QString::fromStdString(control.name));
    widget->setFont(font);
    return widget;
}

} // namespace gui
