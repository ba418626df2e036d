#include "about_box.h"

#include "message_box.h"
#include "qt_message_box.h"

#include <QCoreApplication>
#include <QWidget>

namespace gui {

QString about_text(const QString &program, const QString &version, const QString &summary,
                   const QString &caption) {
    QString text = program + QStringLiteral(", версия ") + version + QStringLiteral("\n\n");
    if (!summary.isEmpty())
        text += summary + QStringLiteral(".\n\n");
    return text + caption;
}

void show_about(QWidget &window, const QString &summary) {
    QtMessageBox box(&window);
    box.show(about_text(QCoreApplication::applicationName(), QStringLiteral(CALC_VERSION), summary,
                        window.windowTitle())
                 .toStdString(),
             calc::information_icon, "О программе");
}

} // namespace gui
