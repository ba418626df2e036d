#include "form_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace gui {
namespace {

using calc::Control;
using calc::ControlKind;

// The button that Enter presses wherever the focus is, unless it is on
// another push button.
constexpr std::string_view default_button = "cmdRaschet";

QString qt_text(const std::string &text) {
    return QString::fromStdString(text);
}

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

// A straight line between two points of its parent, drawn in the text
// colour with its stroke's width and pattern. The widget covers the line's
// box grown by the pen and lets the mouse through.
class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void set_line(QPoint a, QPoint b, calc::Stroke stroke) {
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

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const Qt::PenStyle style =
            stroke_.style == calc::LineStyle::dash_dot_dot ? Qt::DashDotDotLine : Qt::SolidLine;
        painter.setPen(
            QPen(palette().color(QPalette::WindowText), stroke_.width, style, Qt::SquareCap));
        // Through the middle of the end pixels, so that a level line keeps
        // its width in whole pixels.
        const QPointF middle = stroke_.width % 2 ? QPointF(0.5, 0.5) : QPointF(0, 0);
        painter.drawLine(QPointF(a_) + middle, QPointF(b_) + middle);
    }

  private:
    QPoint a_;
    QPoint b_;
    calc::Stroke stroke_;
};

// A picture area has the system's scroll-bar colour, the light grey of the
// classic desktop scheme.
void use_picture_colours(QWidget *picture) {
    QPalette palette = picture->palette();
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    picture->setPalette(palette);
    picture->setAutoFillBackground(true);
}

constexpr int two_line_height = 450; // twips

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

QStringList entries_of(const Control &control) {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(control.entries.size()));
    for (const std::string &entry : control.entries)
        entries.append(qt_text(entry));
    return entries;
}

QStringList items_of(const QComboBox &combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

void sync_combo(QComboBox &combo, const Control &control) {
    QLineEdit &edit = *combo.lineEdit();
    const QSignalBlocker block_combo(&combo);
    const QSignalBlocker block_edit(&edit);
    const QString typed = edit.text();
    const int cursor = edit.cursorPosition();
    const QStringList entries = entries_of(control);
    if (items_of(combo) != entries) {
        combo.clear();
        combo.addItems(entries);
    }
    if (combo.currentIndex() != control.index)
        combo.setCurrentIndex(control.index);
    const QString text = qt_text(control.text);
    if (edit.text() != text)
        combo.setEditText(text);
    // Choosing the index may have rewritten the field with the very text the
    // user is typing; the cursor stays where it was.
    if (edit.text() == typed && edit.cursorPosition() != cursor)
        edit.setCursorPosition(cursor);
}

// The frame a control's widget stands in: none (the window) for a parent
// the table lacks or names the window itself, as container() places it.
std::string_view frame_of(const calc::Form &form, const Control &control) {
    if (control.parent.empty())
        return {};
    const Control *parent = form.find(control.parent);
    return parent && parent->kind != ControlKind::Window ? std::string_view(control.parent)
                                                         : std::string_view();
}

// Appends the tab stops inside the named frame ("" for the window) in rows.
// Taken by their tops, controls and frames join one row while each starts
// above the lowest bottom in the row so far; a row goes by left, then by
// top. A frame without stops takes no place.
void append_tab_stops(const calc::Form &form, std::string_view frame,
                      const std::vector<QWidget *> &focusable, std::vector<QWidget *> &stops) {
    struct Entry {
        const calc::Twips *place;
        std::vector<QWidget *> stops;
    };
    const auto &controls = form.controls();
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &control = controls[i];
        if (control.kind == ControlKind::Window || frame_of(form, control) != frame)
            continue;
        Entry entry{&control.place, {}};
        append_tab_stops(form, control.name, focusable, entry.stops);
        if (entry.stops.empty() && focusable[i])
            entry.stops.push_back(focusable[i]);
        if (!entry.stops.empty())
            entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.place->top < b.place->top; });
    auto bottom = [](const Entry &e) { return e.place->top + std::max(e.place->height, 0); };
    for (auto row = entries.begin(); row != entries.end();) {
        int row_bottom = bottom(*row);
        auto end = std::next(row);
        for (; end != entries.end() && end->place->top < row_bottom; ++end)
            row_bottom = std::max(row_bottom, bottom(*end));
        std::stable_sort(row, end, [](const Entry &a, const Entry &b) {
            return a.place->left != b.place->left ? a.place->left < b.place->left
                                                  : a.place->top < b.place->top;
        });
        for (; row != end; ++row)
            stops.insert(stops.end(), row->stops.begin(), row->stops.end());
    }
}

// Twips between a caption and the inner edge of its frame or window.
constexpr int edge_margin = 60;

// The right edge, in twips inside its parent, up to which a label's
// caption can be seen: the first control that stands in its row to its
// right (as the text box that follows a caption), else the inner edge of
// its frame or window.
int free_right(const calc::Form &form, const Control &label) {
    const calc::Twips &p = label.place;
    const Control *parent = form.find(label.parent.empty() ? "Form1" : label.parent);
    int right =
        parent ? std::max(parent->place.width - edge_margin, p.left + p.width) : p.left + p.width;
    for (const Control &other : form.controls()) {
        const calc::Twips &o = other.place;
        if (&other == &label || other.parent != label.parent || !other.visible ||
            other.kind == ControlKind::Line || other.kind == ControlKind::Window)
            continue;
        const bool same_row = o.top < p.top + p.height && p.top < o.top + o.height;
        if (same_row && o.left > p.left && o.left < right)
            right = o.left;
    }
    return right;
}

} // namespace

// The captions were laid out for "MS Sans Serif". Its stand-ins: the faces
// with the widths of Arial come closest to it in width and look; without
// them, the condensed DejaVu face, whose wider captions are fitted to their
// labels.
constexpr std::array<const char *, 6> interface_families{
    "MS Sans Serif",   "Microsoft Sans Serif",  "Arial",
    "Liberation Sans", "DejaVu Sans Condensed", "DejaVu Sans"};

QString interface_family() {
    const QStringList installed = QFontDatabase::families();
    for (const char *family : interface_families)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    return QStringLiteral("Sans Serif");
}

QFont control_font(const calc::Font &font, const QString &family) {
    QFont qt_font(family);
    qt_font.setStyleHint(QFont::SansSerif);
    qt_font.setPointSizeF(font.points);
    // Each attribute is set, so that none is taken from a bold frame around.
    qt_font.setBold(font.bold);
    qt_font.setItalic(font.italic);
    qt_font.setUnderline(font.underline);
    return qt_font;
}

namespace {

// A caption wider than its label (a wrapped one: taller) is drawn smaller
// rather than cut off: the stand-in fonts run wider than the one the window
// was laid out for.
bool fits(const QLabel &label, const QFont &font, QSize size) {
    const QFontMetrics metrics(font);
    if (!label.wordWrap())
        return metrics.horizontalAdvance(label.text()) <= size.width();
    return metrics.boundingRect(QRect(QPoint(0, 0), size), Qt::TextWordWrap, label.text())
               .height() <= size.height();
}

// The size goes down in quarter points, to four fifths of the table's size;
// a caption on one line starts from the size its width asks for, so that
// few sizes are tried.
void fit_to_size(QLabel &label, const QFont &font, QSize size) {
    QFont fitted = font;
    if (size.width() > 0 && !fits(label, font, size)) {
        const double smallest = font.pointSizeF() * 0.8;
        double points = font.pointSizeF() - 0.25;
        if (!label.wordWrap()) {
            const int advance = QFontMetrics(font).horizontalAdvance(label.text());
            points = std::floor(font.pointSizeF() * size.width() / advance * 4) / 4;
        }
        for (fitted.setPointSizeF(std::max(points, smallest));
             points > smallest && !fits(label, fitted, size);
             fitted.setPointSizeF(std::max(points, smallest)))
            points -= 0.25;
    }
    if (label.font() != fitted)
        label.setFont(fitted);
}

} // namespace

FormView::FormView(calc::CalculatorWindow &window, QWidget *parent)
    : QWidget(parent), window_(window) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // 1440 twips to the inch: 15 twips a pixel at 96 DPI.
    pixels_per_twip_ = dpi / 1440.0;
    family_ = interface_family();
    setFont(control_font(calc::default_font, family_));
    // The drop-down lists open in windows of their own, which take the
    // application's font rather than the window's.
    QApplication::setFont(font());

    const auto &controls = window_.form().controls();
    items_.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        create(i);
    // The table's order, whatever order the frames were made in.
    std::sort(items_.begin(), items_.end(),
              [](const Item &a, const Item &b) { return a.control < b.control; });

    if (const Control *form = window_.form().find("Form1");
        form && form->place.left != -1 && form->place.top != -1)
        move(pixels(form->place.left), pixels(form->place.top));
    set_tab_order();
    sync();
}

int FormView::pixels(int twips) const {
    return static_cast<int>(std::lround(twips * pixels_per_twip_));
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

QWidget *FormView::container(std::string_view parent_name) {
    if (parent_name.empty())
        return this;
    if (QWidget *frame = widget(parent_name))
        return frame;
    const auto &controls = window_.form().controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == parent_name)
            return create(i);
    return this; // a parent the table lacks: place the control in the window
}

QWidget *FormView::create(std::size_t index) {
    const Control &control = window_.form().controls()[index];
    if (QWidget *made = widget(control.name))
        return made;
    QWidget *parent = control.kind == ControlKind::Window ? nullptr : container(control.parent);
    QWidget *w = nullptr;
    switch (control.kind) {
    case ControlKind::Window:
        w = this;
        break;
    case ControlKind::Label: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        // A label laid out two lines high wraps its caption.
        label->setWordWrap(control.place.height >= two_line_height);
        label->setAlignment(qt_alignment(control.align));
        if (parent != this)
            use_background_of(label, parent);
        w = label;
        break;
    }
    case ControlKind::TextBox:
        w = new QLineEdit(parent);
        break;
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // The list's text field, given directly: setEditable() would also
        // build the drop-down now, which the list needs only when it is
        // first opened (about 0.2 ms a list at the window's start).
        combo->setLineEdit(new QLineEdit(combo));
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // Leaving the field with a text that names an entry would otherwise
        // choose that entry and report it as a pick; here typing picks nothing.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
        w = combo;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(parent);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case ControlKind::CheckBox:
        w = new QCheckBox(parent);
        break;
    case ControlKind::Frame: {
        auto *frame = new QGroupBox(parent);
        use_frame_colours(frame);
        w = frame;
        break;
    }
    case ControlKind::Picture: {
        auto *picture = new QFrame(parent);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        use_picture_colours(picture);
        w = picture;
        break;
    }
    case ControlKind::Line:
        w = new LineWidget(parent);
        break;
    }
    const QString name = qt_text(control.name);
    if (w != this) {
        w->setObjectName(name);
        w->setAccessibleName(name);
        w->setFont(control_font(control.font, family_));
    }
    connect_user_events(control, w);
    items_.push_back({index, w});
    return w;
}

// Only what the user does reaches the model: typed edits, picks from a list
// and clicks. Texts the view writes while syncing raise none of these.
void FormView::connect_user_events(const Control &control, QWidget *w) {
    const std::string name = control.name;
    switch (control.kind) {
    case ControlKind::TextBox:
        connect(static_cast<QLineEdit *>(w), &QLineEdit::textEdited, this,
                [this, name](const QString &text) {
                    handle([&](calc::Form &form) { form.set_text(name, text.toStdString()); });
                });
        break;
    case ControlKind::ComboBox: {
        auto *combo = static_cast<QComboBox *>(w);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, name](const QString &text) {
            handle([&](calc::Form &form) { form.set_text(name, text.toStdString()); });
        });
        connect(combo, &QComboBox::activated, this, [this, name](int index) {
            handle([&](calc::Form &form) { form.choose_index(name, index); });
        });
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

// Tab goes down the window as a reader does: the window's controls and
// frames stand in rows (those whose heights overlap share a row), each row
// read from left to right; a frame's controls are read the same way inside
// it and take the frame's place.
void FormView::set_tab_order() {
    const calc::Form &form = window_.form();
    std::vector<QWidget *> focusable(form.controls().size(), nullptr);
    for (const Item &it : items_)
        if (it.widget != this && (it.widget->focusPolicy() & Qt::TabFocus))
            focusable[it.control] = it.widget;
    std::vector<QWidget *> stops;
    append_tab_stops(form, "", focusable, stops);
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // The window opens with the focus on its first stop, whatever the order
    // of the control table.
    if (!stops.empty())
        stops.front()->setFocus();
}

QRect FormView::rect_of(const Control &control) const {
    const calc::Twips &p = control.place;
    return {pixels(p.left), pixels(p.top), pixels(p.width), pixels(p.height)};
}

void FormView::sync() {
    for (const Item &it : items_)
        sync_item(it);
}

// A label stands at its place. What its caption needs beyond the label's
// width comes first from the free room to its right, for a caption on one
// line read from the left, and then from a smaller font; a control that
// covers the end of the label leaves it less room.
void FormView::place_label(QLabel &label, const Control &control) {
    const QFont font = control_font(control.font, family_);
    QRect rect = rect_of(control);
    const int room = pixels(free_right(window_.form(), control)) - rect.left();
    int width = std::min(rect.width(), room);
    if (!label.wordWrap() && control.align == calc::Align::Left)
        width = std::max(width, std::min(QFontMetrics(font).horizontalAdvance(label.text()), room));
    fit_to_size(label, font, {width, rect.height()});
    if (control.align == calc::Align::Left)
        rect.setWidth(std::max(rect.width(), width));
    if (label.geometry() != rect)
        label.setGeometry(rect);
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
        if (size() != QSize(pixels(control.place.width), pixels(control.place.height)))
            setFixedSize(pixels(control.place.width), pixels(control.place.height));
        return; // the window's place on the screen is the user's after it opens
    case ControlKind::Label: {
        auto *label = static_cast<QLabel *>(w);
        if (label->text() != text)
            label->setText(text);
        place_label(*label, control);
        break;
    }
    case ControlKind::TextBox:
        if (auto *edit = static_cast<QLineEdit *>(w); edit->text() != text)
            edit->setText(text);
        break;
    case ControlKind::ComboBox:
        sync_combo(*static_cast<QComboBox *>(w), control);
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox: {
        auto *button = static_cast<QAbstractButton *>(w);
        if (button->text() != text)
            button->setText(text);
        if (control.kind == ControlKind::CheckBox && button->isChecked() != control.ticked)
            button->setChecked(control.ticked);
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
    std::string name(default_button);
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
