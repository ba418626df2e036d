#include "about_box.h"

#include "message_box.h"
#include "qt_message_box.h"

#include <QCoreApplication>
#include <QWidget>

namespace gui {

QString about_text(const QString &program, const QString &version, const QString &caption) {
    return program + QStringLiteral(", версия ") + version + QStringLiteral("\n\n") + caption;
}

void show_about(QWidget &window) {
    QtMessageBox box(&window);
    box.show(about_text(QCoreApplication::applicationName(), QStringLiteral(CALC_VERSION),
                        window.windowTitle())
                 .toStdString(),
             calc::information_icon, "О программе");
}

} // namespace gui
