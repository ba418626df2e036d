// The system's file dialogs of the schedule: its projects, and the CSV files
// it imports and exports. Each returns the file chosen, or an empty name
// when the user cancels.
#pragma once

#include <QString>

class QWidget;

namespace schedule_gui {

// The ending of a project file's name (as the package registers its type).
inline constexpr auto project_ending = QLatin1StringView(".hrs");

QString project_to_open(QWidget *parent, const QString &near);
// A name without the ending gets it.
QString project_to_save(QWidget *parent, const QString &suggested);
QString table_to_import(QWidget *parent, const QString &near);
QString table_to_export(QWidget *parent, const QString &suggested);

} // namespace schedule_gui
