/*
 * Shows each message in a new box that lives on the stack of show, which returns once the user has
 * dismissed it. The code given with the text picks the icon alone.
 */
#include "qt_message_box.h"

#include "title_width.h"

namespace gui {

QMessageBox::Icon QtMessageBox::icon_for(int code) {
    // The mask keeps bits 4 to 6, so lower bits do not disturb the icon: 20 & 0x70 is 16,
    // Critical. A remainder with no case, such as 80, gives no icon.
    switch (code & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case calc::warning_icon:
        return QMessageBox::Warning;
    case calc::information_icon:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

void QtMessageBox::show(const std::string &text, int code, const std::string &title) {
    QString caption = QString::fromStdString(title);
    // An untitled message borrows the title of the parent's top-level window; without a parent it
    // stays empty.
    if (caption.isEmpty() && parent_)
        caption = parent_->window()->windowTitle();
    QMessageBox box(icon_for(code), caption, QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    // Drawn with the window's palette and font, whatever the desktop theme.
    box.setAttribute(Qt::WA_WindowPropagation);
    // A text such as "<16" is not markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    widen_for_title(box);
    box.exec();
}

} // namespace gui
