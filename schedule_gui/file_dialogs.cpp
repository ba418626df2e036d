/*
 * Wraps the system's open and save dialogs with the schedule's titles and name filters. The two
 * save functions also pass the chosen name through with_ending, while the open ones return it as
 * the dialog gave it.
 */
#include "file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace schedule_gui {
namespace {

// Built from project_ending, so the filter and the ending added on saving cannot drift apart.
QString project_filter() {
    return QStringLiteral("Ведомости отопительных приборов (*") + project_ending +
           QStringLiteral(");;Все файлы (*)");
}

const QString table_filter = QStringLiteral("Таблицы CSV (*.csv *.txt);;Все файлы (*)");

// An empty name, the sign of a cancelled dialog, stays empty so that callers can test for it. Any
// suffix already there is kept: with .hrs, "plan" becomes "plan.hrs" and "plan.txt" stays.
QString with_ending(QString name, QLatin1StringView ending) {
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += ending;
    return name;
}

} // namespace

QString project_to_open(QWidget *parent, const QString &near) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть ведомость"), near,
                                        project_filter());
}

QString project_to_save(QWidget *parent, const QString &suggested) {
    return with_ending(QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить ведомость"),
                                                    suggested, project_filter()),
                       project_ending);
}

QString table_to_import(QWidget *parent, const QString &near) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Помещения из таблицы CSV"), near,
                                        table_filter);
}

QString table_to_export(QWidget *parent, const QString &suggested) {
    return with_ending(QFileDialog::getSaveFileName(parent,
                                                    QStringLiteral("Ведомость в таблицу CSV"),
                                                    suggested, table_filter),
                       QLatin1StringView(".csv"));
}

} // namespace schedule_gui
