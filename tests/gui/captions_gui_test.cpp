// Every program's window, offscreen, in the states a person sees first: as
// it opens, after a calculation, and in the search direction after one.
// Each caption is seen whole: a label's text fits its widget, no control of
// its row covers its end, and the calculate button's caption fits the
// button.
#include "font_setup.h"
#include "form_view.h"
#include "programs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// The widgets of the label's frame or window that stand in its row and
// start inside the label's text.
void expect_caption_seen_whole(const gui::FormView &view, const calc::Control &control,
                               const std::string &state) {
    const auto *label = qobject_cast<const QLabel *>(view.widget(control.name));
    ASSERT_NE(label, nullptr) << control.name;
    if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
        return;
    const int advance = QFontMetrics(label->font()).horizontalAdvance(label->text());
    EXPECT_LE(advance, label->width()) << state << ": " << control.name << " is cut off";
    if (control.align != calc::Align::Left)
        return;
    const QRect text(label->pos(), QSize(advance, label->height()));
    for (const QObject *child : label->parentWidget()->children()) {
        const auto *other = qobject_cast<const QWidget *>(child);
        if (!other || other == label || !other->isVisible() || other->objectName().isEmpty() ||
            other->objectName().startsWith("Line"))
            continue;
        EXPECT_FALSE(other->geometry().intersects(text) && other->x() > label->x())
            << state << ": " << other->objectName().toStdString() << " covers " << control.name;
    }
}

void expect_captions_seen_whole(gui::FormView &view, calc::CalculatorWindow &window,
                                const std::string &state) {
    view.sync();
    for (const calc::Control &control : window.form().controls())
        if (control.kind == calc::ControlKind::Label)
            expect_caption_seen_whole(view, control, state);
    const auto *button = qobject_cast<const QAbstractButton *>(view.widget("cmdRaschet"));
    ASSERT_NE(button, nullptr);
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 8)
        << state << ": the caption of cmdRaschet is cut off";
}

TEST(Captions, EveryCaptionIsSeenWhole) {
    for (const programs::Program &program : programs::all()) {
        SCOPED_TRACE(std::string(program.name));
        SilentMessageBox boxes;
        const auto window = program.make_window(',', boxes);
        gui::FormView view(*window);
        view.show();
        calc::Form &form = window->form();
        expect_captions_seen_whole(view, *window, "opened");
        form.click("cmdRaschet");
        expect_captions_seen_whole(view, *window, "calculated");
        if (form.find("Combo3")) {
            form.choose_index("Combo3", 1);
            expect_captions_seen_whole(view, *window, "search direction");
            form.click("cmdRaschet");
            expect_captions_seen_whole(view, *window, "searched");
        }
    }
}

} // namespace
