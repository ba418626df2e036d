// The lists and buttons of the view draw themselves in their window's
// shared palette, so that those of one size and colours are drawn from one
// picture of the style: they look exactly as Qt's own QComboBox and
// QPushButton in the same state, and palettes of the same colours come
// back as one object, under one cache key, in each window.
#include "font_setup.h"
#include "list_box.h"
#include "push_button.h"
#include "shared_palette.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The view's list and button and, below them, Qt's own in the same state,
// in a parent of their own; none of them has the focus.
struct Pair {
    explicit Pair(QWidget &parent)
        : list(new gui::ListBox(&parent)), own_list(new QComboBox(&parent)),
          button(new gui::PushButton(&parent)), own_button(new QPushButton(&parent)) {
        own_list->setLineEdit(new QLineEdit(own_list));
        for (QComboBox *each : {static_cast<QComboBox *>(list), own_list}) {
            each->addItems({"LN", "LND", "Melot"});
            each->setCurrentIndex(1);
            each->setFocusPolicy(Qt::NoFocus);
            each->lineEdit()->setFocusPolicy(Qt::NoFocus);
        }
        own_button->setAutoDefault(false);
        for (QPushButton *each : {static_cast<QPushButton *>(button), own_button}) {
            each->setText("Произвести расчёт");
            each->setFocusPolicy(Qt::NoFocus);
        }
        list->setGeometry(10, 10, 97, 21);
        own_list->setGeometry(10, 40, 97, 21);
        button->setGeometry(120, 10, 200, 25);
        own_button->setGeometry(120, 40, 200, 25);
    }
    gui::ListBox *list;
    QComboBox *own_list;
    gui::PushButton *button;
    QPushButton *own_button;
};

// Two pairs of one size: in the window and in a frame of other colours.
struct Shown {
    explicit Shown(bool enabled) {
        QPalette other = frame->palette();
        other.setColor(QPalette::Button, QColor(255, 255, 225));
        other.setColor(QPalette::Base, QColor(225, 255, 255));
        frame->setPalette(other);
        frame->setGeometry(0, 80, 340, 80);
        window.setEnabled(enabled);
        window.resize(340, 160);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    Pair in_window{window};
    QWidget *frame = new QWidget(&window);
    Pair in_frame{*frame};
};

QImage picture_of(QWidget &widget) {
    return widget.grab().toImage();
}

TEST(SharedPalette, ListsAndButtonsLookAsQtsOwnInTheSameState) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        QPixmapCache::clear();
        Shown shown(enabled);
        // Twice: the second time the shared pictures come from the cache.
        for (int time = 0; time < 2; ++time)
            for (const Pair *pair : {&shown.in_window, &shown.in_frame}) {
                EXPECT_EQ(picture_of(*pair->list), picture_of(*pair->own_list));
                EXPECT_EQ(picture_of(*pair->button), picture_of(*pair->own_button));
            }
    }
}

TEST(SharedPalette, SameColoursComeBackAsOneObjectInEachWindow) {
    QWidget window;
    QWidget other_window;
    auto *frame = new QWidget(&window);
    auto *other_frame = new QWidget(&window);
    QPalette yellow = window.palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 225));
    frame->setPalette(yellow);
    other_frame->setPalette(yellow);
    const QPalette first = frame->palette();
    const QPalette second = other_frame->palette();
    ASSERT_NE(first.cacheKey(), second.cacheKey());

    EXPECT_EQ(gui::shared_palette(*frame, first).cacheKey(), first.cacheKey());
    EXPECT_EQ(gui::shared_palette(*other_frame, second).cacheKey(), first.cacheKey());
    EXPECT_EQ(gui::shared_palette(*other_frame, second), second);
    // Other colours, and another window, keep their own.
    EXPECT_EQ(gui::shared_palette(window, window.palette()).cacheKey(),
              window.palette().cacheKey());
    EXPECT_EQ(gui::shared_palette(other_window, second).cacheKey(), second.cacheKey());
}

} // namespace
