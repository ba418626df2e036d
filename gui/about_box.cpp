#include "about_box.h"

#include "about_text.h"
#include "menu_texts.h"
#include "message_box.h"
#include "qt_message_box.h"

#include <QWidget>

#include <string>

namespace gui {

namespace {

// The caption as the title bar shows it: a window that marks a change in
// its title ("[*]") shows "*" there while changed, else nothing.
QString shown_title(const QWidget &window) {
    QString title = window.windowTitle();
    title.replace(QStringLiteral("[*]"),
                  window.isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

} // namespace

void show_about(QWidget &window, const QString &program, const QString &summary) {
    QtMessageBox box(&window);
    box.show(calc::about_text(program.toStdString(), CALC_VERSION, summary.toStdString(),
                              shown_title(window).toStdString()),
             calc::information_icon, std::string(calc::about_title));
}

} // namespace gui
