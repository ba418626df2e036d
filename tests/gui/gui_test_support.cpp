/*
 * Drives a calculator window through its real widgets and gives tests back what those widgets
 * show. A timer closes modal message boxes from inside the event loop, recording each one first,
 * so a test blocked on a box gets going again. Reads and input find widgets by control name and go
 * through the view, while variables come straight from the model. The main function here sets up
 * fonts and platform before any test runs.
 */
#include "gui_test_support.h"

#include "font_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace gui_test {

MessageBoxCloser::MessageBoxCloser() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { close_open_box(); });
    timer_.start();
}

// Runs on timer ticks, which a modal box's own event loop still delivers. A tick that finds no
// visible message box does nothing.
void MessageBoxCloser::close_open_box() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // Recorded before the click, while the box is still up with its shown width and palette.
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                      ok != nullptr && box->buttons().size() == 1, box->width(), box->palette()});
    if (ok)
        ok->click();
    else
        box->done(0); // never leave a test waiting on a box
}

// Members are built in declaration order: the box before the window that is given it, the window
// before its view. The box gets its parent last, once the view exists.
ShownWindow::ShownWindow(programs::WindowFactory make_window, char separator)
    : window_(make_window(separator, message_box_)), view_(*window_) {
    message_box_.set_parent(&view_);
}

void ShownWindow::show() {
    view_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
}

QString ShownWindow::text(const QString &name) {
    QWidget *w = get<QWidget>(name);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w))
        return frame->title();
    return QStringLiteral("<none>");
}

QStringList ShownWindow::entries(const QString &name) {
    QStringList entries;
    if (auto *combo = get<QComboBox>(name))
        for (int i = 0; i < combo->count(); ++i)
            entries.append(combo->itemText(i));
    return entries;
}

// An absent variable reads as -1, the same as one that holds -1.
std::int16_t ShownWindow::int16_variable(const std::string &name) const {
    const auto value = window_->variable(name);
    return value ? std::get<std::int16_t>(*value) : std::int16_t{-1};
}

// Selecting first makes the first key replace the old text: "20" typed over "8" passes through
// "2".
void ShownWindow::type_over(const QString &name, const QString &keys) {
    QWidget *w = get<QWidget>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->lineEdit()->selectAll();
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->selectAll();
    QTest::keyClicks(w, keys);
}

void ShownWindow::click(const QString &name) {
    QWidget *w = get<QWidget>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
}

void ShownWindow::key(const QString &name, Qt::Key key) {
    QWidget *w = get<QWidget>(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    QTest::keyClick(w, key);
}

// Climbs from the focused widget to the nearest one named in the form, so a list's inner field
// counts as its list.
QString ShownWindow::focused_control() {
    for (QWidget *at = view_.focusWidget(); at && at != &view_; at = at->parentWidget())
        if (window_->form().find(at->objectName().toStdString()))
            return at->objectName();
    return QStringLiteral("<none>");
}

QStringList ShownWindow::tab_order(const QString &first) {
    QStringList order;
    view_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view_));
    QWidget *w = get<QWidget>(first);
    if (!w)
        return order;
    w->setFocus(Qt::TabFocusReason);
    // Stops at the first control's second visit; the limit of 100 ends a walk that never returns
    // there.
    for (int i = 0; i < 100; ++i) {
        const QString name = focused_control();
        if (i > 0 && name == first)
            break;
        order.append(name);
        QTest::keyClick(view_.focusWidget(), Qt::Key_Tab);
    }
    return order;
}

} // namespace gui_test

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gui::use_program_fonts();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
