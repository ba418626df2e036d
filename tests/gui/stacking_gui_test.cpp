// Every program's view, offscreen: a label lies under every box, list,
// button and check box it reaches into, in the states the window is seen
// in first (as it opens, and in the search direction, where captions
// change). tilvar_calc's length caption reaches one pixel into its box:
// the box's left edge is drawn whole.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

bool is_box_list_or_button(const QObject *widget) {
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractButton *>(widget);
}

// Siblings that come later among their parent's children lie higher.
void expect_labels_under(ShownWindow &w, const std::string &state) {
    for (const QLabel *label : w.view().findChildren<const QLabel *>()) {
        const QObjectList &siblings = label->parentWidget()->children();
        const qsizetype label_level = siblings.indexOf(label);
        for (qsizetype level = 0; level < siblings.size(); ++level) {
            const auto *other = qobject_cast<const QWidget *>(siblings[level]);
            if (!other || !is_box_list_or_button(other) || !other->isVisible() ||
                !other->geometry().intersects(label->geometry()))
                continue;
            EXPECT_LT(label_level, level) << state << ": " << label->objectName().toStdString()
                                          << " over " << other->objectName().toStdString();
        }
    }
}

TEST(Stacking, LabelsLieUnderBoxesListsAndButtons) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        expect_labels_under(w, "opened");
        if (w.get<QComboBox>("Combo3")) {
            w.key("Combo3", Qt::Key_Down);
            expect_labels_under(w, "search direction");
        }
    }
}

TEST(Stacking, TheLengthBoxOfTilvarShowsItsLeftEdge) {
    ShownWindow w(window_of("tilvar_calc"), ',');
    w.show();
    const QWidget *box = w.get<QWidget>("Sekchia");
    const QWidget *caption = w.get<QWidget>("Label7");
    ASSERT_TRUE(caption->geometry().intersects(box->geometry()));
    const QImage frame = box->parentWidget()->grab().toImage();
    const QColor fill = box->parentWidget()->palette().color(QPalette::Window);
    for (int y = box->y() + 2; y < box->y() + box->height() - 2; ++y)
        EXPECT_NE(frame.pixelColor(box->x(), y), fill) << "at " << y;
}

} // namespace
