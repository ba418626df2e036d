// The mouse wheel over ln_calc's size list, offscreen, turned as a person
// turns it (the event comes from the system, to the widget under the
// pointer). Over a list without the focus it changes nothing: no entry, no
// pick handling (a pick of 750 would lower the column bound for good), no
// focus. Over the focused list (its arrow: over its field Qt leaves the
// wheel to the field) it steps the entries as the arrow keys do.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

namespace {

using gui_test::ShownWindow;
using gui_test::window_of;

// One notch of the wheel, down (towards the user) or up.
void turn_wheel(QWidget *under_pointer, bool down) {
    const QPointF at = QRectF(under_pointer->rect()).center();
    QWheelEvent wheel(at, under_pointer->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(under_pointer, &wheel);
}

// What a step of the size list shows and leaves behind.
struct SizeState {
    QString size;
    QString caption;
    std::int16_t section_bound;
    std::int16_t column_bound;
    bool operator==(const SizeState &) const = default;
};

void PrintTo(const SizeState &s, std::ostream *out) {
    *out << s.size.toStdString() << ", \"" << s.caption.toStdString() << "\", " << s.section_bound
         << ", " << s.column_bound;
}

SizeState state_of(ShownWindow &w) {
    return {w.text("Combo1"), w.text("cmdRaschet"), w.int16_variable("UpDown_sec_Max"),
            w.int16_variable("UpDown_Tip_Max")};
}

class ListWheel : public testing::Test {
  protected:
    void SetUp() override {
        by_keys.show();
        w.show();
        w.view().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view()));
    }

    ShownWindow by_keys{window_of("ln_calc"), ','}; // the same steps by the keys
    ShownWindow w{window_of("ln_calc"), ','};
};

TEST_F(ListWheel, OverAListWithoutTheFocusDoesNothing) {
    const SizeState opened = state_of(w);
    ASSERT_EQ(opened.size, "300");
    ASSERT_EQ(opened.column_bound, 4);
    auto *sizes = w.get<QComboBox>("Combo1");
    // Over its field, where the pointer mostly is, and over its arrow.
    for (QWidget *part : {static_cast<QWidget *>(sizes->lineEdit()), static_cast<QWidget *>(sizes)})
        for (int notch = 0; notch < 3; ++notch)
            turn_wheel(part, true);
    EXPECT_EQ(state_of(w), opened);
    EXPECT_EQ(w.focused_control(), "Combo2");
    // A system that hands a wheel to a list under the pointer first gives
    // the focus to a list that takes it by the wheel: then it would step.
    EXPECT_NE(sizes->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    EXPECT_TRUE(w.boxes().empty());
}

TEST_F(ListWheel, OverTheFocusedListStepsAsTheArrowKeys) {
    auto *sizes = w.get<QComboBox>("Combo1");
    sizes->setFocus(Qt::TabFocusReason);
    for (const bool down : {true, true, false}) {
        turn_wheel(sizes, down);
        by_keys.key("Combo1", down ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(state_of(w), state_of(by_keys));
    }
    // 300, 500, 750 and back: the 750 pick lowered the column bound for good.
    EXPECT_EQ(w.text("Combo1"), "500");
    EXPECT_EQ(w.int16_variable("UpDown_Tip_Max"), 3);
    EXPECT_TRUE(w.boxes().empty());
}

} // namespace
