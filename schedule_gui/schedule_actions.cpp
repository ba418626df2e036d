// The menus of the schedule's window, its tool bar and their keys.
#include "schedule_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>

#include <functional>

namespace schedule_gui {
namespace {

// A command of the window, which run does on it.
template <typename Run>
QAction *command(ScheduleWindow &window, const QString &text, const QKeySequence &keys, Run run) {
    // The window is the action's parent and deletes it with itself.
    auto *made = new QAction(text, &window);
    made->setShortcut(keys);
    // std::invoke takes a pointer to a member function as well as a callable, so the commands
    // below can be named as methods, &QWidget::close among them; a result such as the bool of
    // close() is dropped.
    QObject::connect(made, &QAction::triggered, &window,
                     [&window, run] { std::invoke(run, window); });
    return made;
}

} // namespace

// Makes the actions first and then puts the same objects into the menus, the tool bar and the
// table's own menu, so a change to one, such as disabling it, shows in each place. table_ must
// exist by now. Call it once for a window: a second call would add the menus and the bar again.
void ScheduleWindow::make_actions() {
    ScheduleActions &a = actions_;
    a.new_schedule = command(*this, QStringLiteral("&Создать"), QKeySequence::New,
                             &ScheduleWindow::new_schedule);
    a.open = command(*this, QStringLiteral("&Открыть…"), QKeySequence::Open,
                     &ScheduleWindow::open_chosen);
    a.save =
        command(*this, QStringLiteral("&Сохранить"), QKeySequence::Save, &ScheduleWindow::save);
    a.save_as = command(*this, QStringLiteral("Сохранить &как…"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &ScheduleWindow::save_as);
    // Empty braces make an empty key sequence: the command has no key.
    a.import_csv = command(*this, QStringLiteral("&Загрузить помещения из CSV…"), {},
                           &ScheduleWindow::import_chosen);
    a.export_csv = command(*this, QStringLiteral("&Выгрузить ведомость в CSV…"), {},
                           &ScheduleWindow::export_chosen);
    a.print =
        command(*this, QStringLiteral("&Печать…"), QKeySequence::Print, &ScheduleWindow::print);
    // Leaves by way of close(), so the window gets the same close event as from its title bar.
    a.quit = command(*this, QStringLiteral("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                     &QWidget::close);

    // An action whose context is not set below keeps Qt's default: its key works wherever the
    // focus is in the window, unless the focused box takes that key itself.
    a.undo = command(*this, QStringLiteral("&Отменить"), QKeySequence::Undo, &ScheduleWindow::undo);
    a.copy = command(*this, QStringLiteral("&Копировать ведомость"), QKeySequence::Copy,
                     &ScheduleWindow::copy_schedule);
    a.add_room = command(*this, QStringLiteral("&Добавить помещение…"),
                         QKeySequence(Qt::Key_Insert), &ScheduleWindow::add_room);
    a.open_row = command(*this, QStringLiteral("&Открыть в окне прибора"),
                         QKeySequence(Qt::Key_Return), &ScheduleWindow::open_current_row);
    a.duplicate = command(*this, QStringLiteral("Д&ублировать"), QKeySequence(Qt::CTRL | Qt::Key_D),
                          &ScheduleWindow::duplicate_row);
    a.move_up = command(*this, QStringLiteral("Переместить &выше"),
                        QKeySequence(Qt::CTRL | Qt::Key_Up), &ScheduleWindow::move_row_up);
    a.move_down = command(*this, QStringLiteral("Переместить &ниже"),
                          QKeySequence(Qt::CTRL | Qt::Key_Down), &ScheduleWindow::move_row_down);
    a.remove = command(*this, QStringLiteral("&Удалить"), QKeySequence::Delete,
                       &ScheduleWindow::remove_row);
    a.regimes = command(*this, QStringLiteral("&Режимы…"), QKeySequence(Qt::Key_F2),
                        &ScheduleWindow::show_regimes);
    a.about = command(*this, QStringLiteral("&О программе"), QKeySequence::HelpContents,
                      &ScheduleWindow::show_about);

    // Enter opens the row in its window where the table has the focus; in a
    // box it ends the edit.
    a.open_row->setShortcutContext(Qt::WidgetShortcut);
    // A key of this context works only in a widget that has the action, so without this line it
    // would do nothing in the table. The same holds for the remove and copy actions below.
    table_->addAction(a.open_row);
    // Replaces the single key given above: Qt::Key_Return is the main key and Qt::Key_Enter the
    // one on the keypad.
    a.open_row->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Delete takes a row out where the table has the focus only.
    a.remove->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(a.remove);
    // Copy the whole schedule where the table has the focus; a box copies
    // its own text.
    a.copy->setShortcutContext(Qt::WidgetShortcut);
    table_->addAction(a.copy);

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addActions({a.new_schedule, a.open, a.save, a.save_as});
    file->addSeparator();
    file->addActions({a.import_csv, a.export_csv});
    file->addSeparator();
    file->addAction(a.print);
    file->addSeparator();
    file->addAction(a.quit);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addAction(a.undo);
    edit->addSeparator();
    edit->addAction(a.copy);

    // The second letter is the marked one, as Alt with the first already opens the menu before it.
    QMenu *rooms = menuBar()->addMenu(QStringLiteral("П&омещения"));
    rooms->addActions({a.add_room, a.open_row, a.duplicate});
    rooms->addSeparator();
    rooms->addActions({a.move_up, a.move_down});
    rooms->addSeparator();
    rooms->addAction(a.remove);

    QMenu *calculation = menuBar()->addMenu(QStringLiteral("&Расчёт"));
    calculation->addAction(a.regimes);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Справка"));
    help->addAction(a.about);

    QToolBar *bar = addToolBar(QStringLiteral("Команды"));
    // QMainWindow::saveState() and restoreState() know a tool bar by this name.
    bar->setObjectName(QStringLiteral("commands"));
    bar->setMovable(false);
    // command() gives the actions no icons, so the buttons show their texts.
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({a.add_room, a.open_row, a.duplicate, a.remove});
    bar->addSeparator();
    bar->addAction(a.regimes);

    // The table's own menu: what can be done to the row under the mouse.
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position only places the menu; the row commands work on current_row(). A right press on
    // a cell makes it the current one before the menu is asked for, while a press on the empty
    // part of the table leaves the current row as it was.
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // The menu lives only until exec() returns. The actions belong to the window, so they
        // outlast it.
        QMenu menu(this);
        menu.addActions({actions_.add_room, actions_.open_row, actions_.duplicate, actions_.move_up,
                         actions_.move_down, actions_.remove});
        menu.addSeparator();
        menu.addAction(actions_.copy);
        // A scroll area reports the position in its viewport, so that is what maps it; mapping
        // from the table itself would shift the menu by the size of the headers.
        menu.exec(table_->viewport()->mapToGlobal(at));
    });
}

} // namespace schedule_gui
