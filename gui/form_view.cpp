#include "form_view.h"

#include "about_box.h"
#include "caption_fit.h"
#include "caption_font.h"
#include "control_font.h"
#include "control_widgets.h"
#include "edit_end.h"
#include "frame_names.h"
#include "frames.h"
#include "line_widget.h"
#include "list_accessible.h"
#include "list_sync.h"
#include "list_wheel.h"
#include "naming_label.h"
#include "screen_fit.h"
#include "stacking.h"
#include "stepper_name.h"
#include "tab_order.h"
#include "title_room.h"
#include "title_width.h"
#include "window_colours.h"
#include "window_palette.h"
#include "window_place.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gui {
namespace {

using calc::Control;
using calc::ControlKind;

// The keys that close the window, wherever the focus is in it.
// Escape is not among them: it closes an open list, a message box, a menu
// or a dialog, never the window.
constexpr std::array<QKeyCombination, 2> closing_keys{QKeyCombination(Qt::CTRL | Qt::Key_Q),
                                                      Qt::CTRL | Qt::Key_W};

double screen_dots_per_inch() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The screen's dots per inch, or fewer where the window with its frame
// would not fit the screen's free area at them.
double window_dots_per_inch(const calc::Form &form, const view_geometry::FrameMargins &frame) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return screen_dots_per_inch();
    const Control &window = form.at(form.window_name());
    const QRect area = screen->availableGeometry();
    return view_geometry::fitting_dots_per_inch(screen->logicalDotsPerInch(), window.place.width,
                                                window.place.height, frame, area.width(),
                                                area.height());
}

QString qt_text(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

FormView::FormView(calc::CalculatorWindow &window, QWidget *parent)
    : QWidget(parent), window_(window), frame_(view_geometry::reckoned_frame(title_line_height())),
      dots_per_inch_(window_dots_per_inch(window.form(), frame_)), scale_(dots_per_inch_),
      shrink_(dots_per_inch_ / screen_dots_per_inch()), family_(interface_family()) {
    setPalette(window_palette());
    setFont(control_font(calc::default_font, family_, shrink_));
    // A click on the window between its controls takes the focus from the
    // field the person was in, as a click on a control does.
    setFocusPolicy(Qt::ClickFocus);
    // The drop-down lists open in windows of their own, which take the
    // application's font rather than the window's.
    QApplication::setFont(font());
    use_list_accessibility();

    create_widgets();
    set_tab_order();
    add_window_keys();
    sync();
    place_on_screen(0);
}

FormView::~FormView() {
    stop_edit_ends(*this);
}

const FormView::Item *FormView::item(std::string_view name) const {
    const auto &controls = window_.form().controls();
    for (const Item &it : items_)
        if (controls[it.control].name == name)
            return &it;
    return nullptr;
}

QWidget *FormView::widget(std::string_view name) const {
    const Item *it = item(name);
    return it ? it->widget : nullptr;
}

// The widgets are made from the lowest up, each frame before its controls;
// the window control is the view itself.
void FormView::create_widgets() {
    const calc::Form &form = window_.form();
    const auto &controls = form.controls();
    items_.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == ControlKind::Window)
            items_.push_back({i, this});
    for (const std::size_t i : view_geometry::stacking_order(form))
        create(i);
    std::sort(items_.begin(), items_.end(),
              [](const Item &a, const Item &b) { return a.control < b.control; });
}

void FormView::create(std::size_t index) {
    const Control &control = window_.form().controls()[index];
    const Control *frame = view_geometry::frame_control(window_.form(), control);
    QWidget *parent = frame ? widget(frame->name) : this;
    QWidget *w = make_control_widget(control, parent, control_font(control.font, family_, shrink_));
    // Frames, pictures and the labels inside them have fills of their own;
    // the rest takes the window's palette.
    if (const view_geometry::ControlColours colours =
            view_geometry::control_colours(window_.form(), control);
        colours.fill && (control.kind == ControlKind::Label || control.kind == ControlKind::Frame ||
                         control.kind == ControlKind::Picture))
        use_colours(*w, colours);
    connect_user_events(control, w);
    items_.push_back({index, w});
}

// Only what the person does reaches the model: each keystroke or paste
// that changes a box's or list field's text, the end of that edit, picks
// from a list (by the wheel only while the list has the focus) and clicks.
// Texts the view writes while syncing raise none of these.
void FormView::connect_user_events(const Control &control, QWidget *w) {
    const std::string name = control.name;
    const auto edited = [this, name](const QString &text) {
        handle([&](calc::Form &form) { form.edit(name, text.toStdString()); });
    };
    switch (control.kind) {
    case ControlKind::TextBox:
        connect(static_cast<QLineEdit *>(w), &QLineEdit::textEdited, this, edited);
        on_edit_end(*w, [this, name] { leave(name); });
        break;
    case ControlKind::ComboBox: {
        auto *combo = static_cast<QComboBox *>(w);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, edited);
        // The list takes the focus for its field.
        on_edit_end(*combo, [this, name] { leave(name); });
        connect(combo, &QComboBox::activated, this, [this, name](int index) {
            handle([&](calc::Form &form) { form.pick(name, index); });
        });
        step_by_wheel_only_when_focused(*combo);
        break;
    }
    case ControlKind::Button:
    case ControlKind::CheckBox:
        connect(static_cast<QAbstractButton *>(w), &QAbstractButton::clicked, this,
                [this, name] { handle([&](calc::Form &form) { form.click(name); }); });
        break;
    default:
        break;
    }
}

// The focus leaving a field ends its edit, once; a field the person has not
// typed into has none to end. The focus taken while the model works (by its
// message box, or from a widget the sync hides) is not the person leaving.
void FormView::leave(const std::string &name) {
    const std::optional<calc::ControlName> field = window_.form().name_of(name);
    if (in_model_ || !field || !window_.form().editing(*field))
        return;
    handle([&](calc::Form &form) { form.leave(name); });
}

void FormView::set_tab_order() {
    std::vector<QWidget *> stops;
    for (const std::size_t i : view_geometry::tab_order(window_.form()))
        stops.push_back(items_[i].widget);
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // The window opens with the focus on its first stop, whatever the order
    // of the control table.
    if (!stops.empty())
        stops.front()->setFocus();
}

// Escape, Ctrl+Q and Ctrl+W close the window (an open drop-down list takes
// Escape for itself); F1 tells what the program is.
void FormView::add_window_keys() {
    for (const QKeyCombination keys : closing_keys)
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this,
                &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &FormView::show_about_box);
}

void FormView::show_about_box() {
    show_about(*this, program_caption_, summary_);
}

QRect FormView::rect_of(const Control &control) const {
    const view_geometry::PixelRect r = scale_.rect(control.place);
    return {r.left, r.top, r.width, r.height};
}

const Control *FormView::container_of(const Control &control) const {
    const calc::Form &form = window_.form();
    return control.parent.empty() ? &form.at(form.window_name()) : form.find(control.parent);
}

void FormView::sync() {
    for (const Item &it : items_)
        sync_item(it);
}

// A label stands at its place, its caption as wide as the free room to its
// right allows and drawn smaller where it needs more.
void FormView::place_label(QLabel &label, const Control &control) {
    QRect rect = rect_of(control);
    const int right = view_geometry::free_right(window_.form(), control, container_of(control));
    rect.setWidth(captions_.fit(label, control_font(control.font, family_, shrink_), rect.size(),
                                pixels(right) - rect.left(), control.align));
    if (label.geometry() != rect)
        label.setGeometry(rect);
}

// The table's place, within the screen's free area with the window's
// frame, and for a later copy of the program copy steps of a title bar's
// height down and to the right of it; a table without a place leaves it to
// the desktop.
void FormView::place_on_screen(int copy) {
    const Control &form = window_.form().at(window_.form().window_name());
    if (form.place.left == -1 || form.place.top == -1)
        return;
    const view_geometry::PixelPoint wanted{pixels(form.place.left), pixels(form.place.top)};
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!on) {
        move(wanted.left, wanted.top);
        return;
    }
    const QRect area = on->availableGeometry();
    const view_geometry::PixelRect free{area.left(), area.top(), area.width(), area.height()};
    const int outer_width = width() + frame_.left + frame_.right;
    const int outer_height = height() + frame_.top + frame_.bottom;
    const view_geometry::PixelPoint first =
        view_geometry::window_place(wanted, outer_width, outer_height, free);
    const view_geometry::PixelPoint place =
        view_geometry::copy_place(first, copy, frame_.top, outer_width, outer_height, free);
    move(place.left, place.top);
}

// The table's size, wider where the caption needs it and the screen has
// room for it: the controls keep their places from the left.
QSize FormView::window_size(const Control &window) {
    const QString caption = qt_text(window.text);
    if (caption != titled_) {
        titled_ = caption;
        title_width_ = title_bar_width(caption);
    }
    const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
    const int screen_width =
        on ? on->availableGeometry().width() - frame_.left - frame_.right : title_width_;
    return {view_geometry::window_width(pixels(window.place.width), title_width_, screen_width),
            pixels(window.place.height)};
}

void FormView::sync_item(const Item &it) {
    const Control &control = window_.form().controls()[it.control];
    QWidget *w = it.widget;
    const QSignalBlocker block(w);
    const QString text = qt_text(control.text);
    switch (control.kind) {
    case ControlKind::Window:
        if (windowTitle() != text)
            setWindowTitle(text);
        if (const QSize fixed = window_size(control); size() != fixed)
            setFixedSize(fixed);
        return; // the window's place on the screen is the user's after it opens
    case ControlKind::Label: {
        auto *label = static_cast<QLabel *>(w);
        // A label with no accessible name of its own tells the reader its
        // new text (NameChanged), the result line after a press among them.
        if (label->text() != text)
            label->setText(text);
        place_label(*label, control);
        break;
    }
    case ControlKind::TextBox:
        if (auto *edit = static_cast<QLineEdit *>(w); edit->text() != text) {
            edit->setText(text);
            // A text the program writes is read from its start, however
            // narrow the box; what the user types never comes back here.
            edit->setCursorPosition(0);
        }
        name_for_people(it, control);
        break;
    case ControlKind::ComboBox:
        sync_list(*static_cast<QComboBox *>(w), control);
        name_for_people(it, control);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox: {
        auto *button = static_cast<QAbstractButton *>(w);
        if (button->text() != text)
            button->setText(text);
        if (control.kind == ControlKind::CheckBox && button->isChecked() != control.ticked)
            button->setChecked(control.ticked);
        name_stepper(*button, control);
        break;
    }
    case ControlKind::Frame:
        if (auto *frame = static_cast<QGroupBox *>(w); frame->title() != text)
            frame->setTitle(text);
        break;
    case ControlKind::Picture:
        break;
    case ControlKind::Line: {
        const calc::Twips &p = control.place;
        static_cast<LineWidget *>(w)->set_line({pixels(p.left), pixels(p.top)},
                                               {pixels(p.width), pixels(p.height)}, control.stroke);
        break;
    }
    }
    if (control.kind != ControlKind::Line && control.kind != ControlKind::Label &&
        w->geometry() != rect_of(control))
        w->setGeometry(rect_of(control));
    if (w->isHidden() == control.visible)
        w->setVisible(control.visible);
}

// A screen reader says what a stepper does to its box, in the words of the
// box's label; a stepper whose box holds no count keeps the name it had
// (it is hidden then).
void FormView::name_stepper(QAbstractButton &button, const Control &control) {
    const std::optional<std::string> spoken = view_geometry::stepper_name(window_.form(), control);
    if (spoken && button.accessibleName() != qt_text(*spoken))
        button.setAccessibleName(qt_text(*spoken));
}

// A screen reader says the caption of the label that names a box or list
// (the label tells it as its buddy), as the caption stands now; a list's
// field, which takes the list's focus, is named so too.
void FormView::name_for_people(const Item &it, const Control &control) {
    const std::optional<std::size_t> label = view_geometry::naming_label(window_.form(), control);
    if (!label)
        return;
    auto *caption = static_cast<QLabel *>(items_[*label].widget);
    // Of the controls a label names in turn, the one in view.
    if (control.visible && caption->buddy() != it.widget)
        caption->setBuddy(it.widget);
    const QString name = qt_text(window_.form().controls()[*label].text);
    if (it.widget->accessibleName() != name)
        it.widget->setAccessibleName(name);
    if (auto *list = qobject_cast<QComboBox *>(it.widget);
        list && list->lineEdit() && list->lineEdit()->accessibleName() != name)
        list->lineEdit()->setAccessibleName(name);
}

void FormView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        window_.activate();
        sync();
        if (on_activated_)
            on_activated_();
        return;
    }
    sync();
}

void FormView::keyPressEvent(QKeyEvent *event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter on a focused push button presses that button, anywhere else the
    // calculate button.
    std::string name(calc::ctl::cmdRaschet.view());
    for (const Item &it : items_)
        if (it.widget == focusWidget() &&
            window_.form().controls()[it.control].kind == ControlKind::Button)
            name = window_.form().controls()[it.control].name;
    const Item *target = item(name);
    if (!target || !target->widget->isVisible() || !target->widget->isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    handle([&](calc::Form &form) { form.click(name); });
}

} // namespace gui
