/*
 * Converts the application's name, the summary and the window's current caption to UTF-8 for
 * calc::about_text and shows the result over the window.
 */
#include "about_box.h"

#include "about_text.h"
#include "message_box.h"
#include "qt_message_box.h"

#include <QCoreApplication>
#include <QWidget>

namespace gui {

void show_about(QWidget &window, const QString &summary) {
    QtMessageBox box(&window);
    box.show(calc::about_text(QCoreApplication::applicationName().toStdString(), CALC_VERSION,
                              summary.toStdString(), window.windowTitle().toStdString()),
             calc::information_icon, "О программе");
}

} // namespace gui
