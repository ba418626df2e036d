#include "about_box.h"

#include "about_text.h"
#include "menu_texts.h"
#include "message_box.h"
#include "qt_message_box.h"

#include <QWidget>

#include <string>

namespace gui {

void show_about(QWidget &window, const QString &program, const QString &summary) {
    QtMessageBox box(&window);
    box.show(calc::about_text(program.toStdString(), CALC_VERSION, summary.toStdString(),
                              window.windowTitle().toStdString()),
             calc::information_icon, std::string(calc::about_title));
}

} // namespace gui
