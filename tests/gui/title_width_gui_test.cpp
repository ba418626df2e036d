// Captions in the title bars, offscreen, measured at the size of the
// desktop's title font: a message box is at least as wide as its title needs (the title
// and room for the icon and buttons, three lines of that font at the
// least), as far as its screen allows; a main window keeps its table's
// height, and its width grows for its caption where the screen has room
// for all the title bar needs.
#include "gui_test_support.h"
#include "programs.h"
#include "registry_windows.h"
#include "title_room.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

// The desktop's title font, in the family the window draws with.
const QFontMetrics title_metrics() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setFamily(QApplication::font().family());
    return QFontMetrics(font);
}

int screen_width() {
    return QGuiApplication::primaryScreen()->availableGeometry().width();
}

// Less than the view asks for: the caption and three lines of the font.
int least_title_room(const QString &title) {
    const QFontMetrics metrics = title_metrics();
    return metrics.horizontalAdvance(title) + 3 * metrics.lineSpacing();
}

void expect_wide_enough(const gui_test::ShownBox &box) {
    EXPECT_GE(box.width, std::min(least_title_room(box.title), screen_width()))
        << box.title.toStdString();
    EXPECT_LE(box.width, screen_width()) << box.title.toStdString();
}

TEST(TitleWidth, AStepperMessageBoxShowsItsTitleWhole) {
    ShownWindow w(window_of("ln_calc"), ',');
    w.show();
    w.click("Cmd_sec_minus"); // 8 sections already: the bound's message
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_EQ(w.boxes().front().title, "Ограничение по секциям прибора ЛН");
    expect_wide_enough(w.boxes().front());
}

TEST(TitleWidth, ABoxTitledByTheWindowsCaptionGrowsAsFarAsTheScreenAllows) {
    ShownWindow w(window_of("tilvar_calc"), ',');
    w.show();
    w.model().message("Текст", 64);
    ASSERT_EQ(w.boxes().size(), 1u);
    EXPECT_EQ(w.boxes().front().title, w.view().windowTitle());
    expect_wide_enough(w.boxes().front());
}

TEST(TitleWidth, TheAboutBoxShowsItsTitleWhole) {
    ShownWindow w(window_of("melot_calc"), ',');
    w.show();
    QTest::keyClick(&w.view(), Qt::Key_F1);
    ASSERT_EQ(w.boxes().size(), 1u);
    expect_wide_enough(w.boxes().front());
}

TEST(TitleWidth, AMainWindowGrowsForItsCaptionWhereTheScreenHasRoom) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        gui::FormView &view = w.view();
        const calc::Control &window = *w.model().form().find("Form1");
        EXPECT_EQ(view.height(), view.pixels(window.place.height));
        EXPECT_GE(view.width(), view.pixels(window.place.width));
        EXPECT_LE(view.width(), std::max(screen_width(), view.pixels(window.place.width)));
        // The room the title bar needs, as the view reckons it.
        const QFontMetrics metrics = title_metrics();
        const int needed = view_geometry::title_bar_width(
            metrics.horizontalAdvance(view.windowTitle()), metrics.lineSpacing());
        if (needed <= screen_width())
            EXPECT_GE(view.width(), needed);
        else
            EXPECT_EQ(view.width(), view.pixels(window.place.width));
    }
}

} // namespace
