#include "sheet_actions.h"

#include "calculation_sheet.h"
#include "control_font.h"
#include "coolant_regimes.h"
#include "form_view.h"
#include "menu_texts.h"
#include "regimes_dialog.h"
#include "sheet_output.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

#include <array>
#include <string_view>

namespace gui {
namespace {

// The labels that hold result lines where a window has them: the result
// line, the coolant flow, the designation of Мелот.
constexpr std::array<std::string_view, 3> result_labels{"Label5", "Label8", "Label10"};

// The text field of a box or of a list: a list takes the keys for its
// field, whose editing entries its context menu shows.
QLineEdit *field_of(QObject *object) {
    if (auto *list = qobject_cast<QComboBox *>(object))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(object);
}

bool has_selected_text(QObject *object) {
    if (const QLineEdit *field = field_of(object))
        return field->hasSelectedText();
    if (const auto *label = qobject_cast<const QLabel *>(object))
        return label->hasSelectedText();
    return false;
}

// A box takes Ctrl+C for itself, and so does a label once it has the focus;
// without a selection there is nothing of theirs to copy.
bool takes_copy_keys(QObject *object) {
    return field_of(object) || qobject_cast<const QLabel *>(object);
}

} // namespace

SheetActions::SheetActions(FormView &view, calc::CalculatorWindow &window)
    : QObject(&view), view_(view), window_(window),
      copy_(add_action(calc::menu_text::copy_sheet, QKeySequence::Copy, &SheetActions::copy_sheet)),
      regimes_(add_action(calc::menu_text::regimes, QKeySequence(Qt::Key_F2),
                          &SheetActions::show_regimes)),
      print_(add_action(calc::menu_text::print, QKeySequence::Print, &SheetActions::print)) {
    for (std::string_view name : result_labels)
        if (auto *label = qobject_cast<QLabel *>(view_.widget(name)))
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view_.installEventFilter(this);
    for (QWidget *child : view_.findChildren<QWidget *>())
        child->installEventFilter(this);
}

SheetActions::~SheetActions() = default;

// Qt's menus here show no access letters: the entry's caption without its
// mark.
QAction *SheetActions::add_action(const calc::MenuText &text, const QKeySequence &keys,
                                  void (SheetActions::*run)()) {
    auto *action = new QAction(QString::fromStdString(calc::plain_caption(text)), this);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, run);
    view_.addAction(action);
    return action;
}

QPrinter &SheetActions::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

bool SheetActions::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ContextMenu) {
        show_menu(watched, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // A selection is copied by its own widget, not as the sheet (a box
        // claims Ctrl+C by itself, a label does not).
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
            has_selected_text(watched)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Where the system makes no context menu of the Menu key itself (it
    // does under X11, and the key then goes to the open menu).
    const bool menu_key = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
    const bool shift_f10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (menu_key || shift_f10) {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        show_menu(watched, widget ? widget->mapToGlobal(widget->rect().center()) : QPoint());
        return true;
    }
    if (takes_copy_keys(watched) && key->matches(QKeySequence::Copy) &&
        !has_selected_text(watched)) {
        copy_sheet();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// A box keeps its own editing entries above the window's.
void SheetActions::show_menu(QObject *under, const QPoint &global_position) {
    QLineEdit *box = field_of(under);
    const std::unique_ptr<QMenu> menu(box ? box->createStandardContextMenu() : new QMenu(&view_));
    if (box)
        menu->addSeparator();
    // A menu is a window of its own: it takes the window's palette, not the
    // desktop's.
    menu->setPalette(view_.palette());
    menu->addActions({copy_, regimes_, print_});
    menu->addSeparator();
    // F1 is the window's own key; the menu only names it.
    QAction *about =
        menu->addAction(QString::fromStdString(calc::plain_entry(calc::menu_text::about)));
    connect(about, &QAction::triggered, &view_, &FormView::show_about_box);
    menu->exec(global_position);
}

void SheetActions::copy_sheet() {
    put_on_clipboard(calc::calculation_sheet(window_));
}

void SheetActions::show_regimes() {
    RegimesDialog dialog(calc::results_at_regimes(window_), view_.font(), &view_);
    dialog.setPalette(view_.palette());
    dialog.exec();
}

void SheetActions::print() {
    QPrintDialog dialog(&printer(), &view_);
    dialog.setWindowTitle(QString::fromUtf8(calc::print_title.data(),
                                            static_cast<qsizetype>(calc::print_title.size())));
    if (dialog.exec() == QDialog::Accepted)
        print_sheet(printer(), calc::calculation_sheet(window_), interface_family());
}

} // namespace gui
