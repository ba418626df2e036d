// Windows on a small screen (gui/small_screen: 1024 x 600 at 1.5 times
// 96 dots per inch; gui/small_screen_scaled: the same screen with Qt's own
// scaling, 683 x 400 of its pixels): every program's window lies whole in
// the screen's free area, its frame with it, drawn smaller with its
// controls in their proportions and at its table's place as far as the
// area allows, and a second copy too. On a screen with room
// (gui/program_copies), the next copy of a program opens a title bar's
// height lower and further right; which copy of a program one is, by the
// locks in the runtime folder.
#include "gui_test_support.h"
#include "program_copy.h"
#include "programs.h"
#include "registry_windows.h"
#include "title_width.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gui_test::program_names;
using gui_test::ShownWindow;
using gui_test::window_of;

QRect free_area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string shown(const QRect &r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The twips of the named control's place in the window's table.
calc::Twips twips_of(ShownWindow &w, std::string_view name) {
    return w.model().form().at(name).place;
}

TEST(SmallScreen, EveryWindowLiesWithinTheFreeArea) {
    ASSERT_LE(free_area().height(), 600) << "run on a small screen";
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        const QRect frame = w.view().frameGeometry();
        EXPECT_TRUE(free_area().contains(frame)) << shown(frame) << " in " << shown(free_area());
        // The calculate button and the result line are in the window.
        for (const char *name : {"cmdRaschet", "Label5"}) {
            QWidget *control = w.get<QWidget>(name);
            ASSERT_NE(control, nullptr);
            const QRect on_screen(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(free_area().contains(on_screen)) << name << " at " << shown(on_screen);
        }
    }
}

// The window and its controls are shrunk alike from their twips, to the
// pixel: the window's height sets the scale.
TEST(SmallScreen, TheControlsKeepTheirProportions) {
    for (const std::string_view program : program_names()) {
        SCOPED_TRACE(std::string(program));
        ShownWindow w(window_of(program), ',');
        w.show();
        const calc::Twips window = twips_of(w, "Form1");
        const double pixels_per_twip = static_cast<double>(w.view().height()) / window.height;
        EXPECT_LT(pixels_per_twip, 1.5 / 15) << "the window is drawn smaller";
        for (const char *name : {"cmdRaschet", "TxtTemp_max", "Combo2", "Frame1(0)"}) {
            const calc::Twips place = twips_of(w, name);
            const QRect rect = w.get<QWidget>(name)->geometry();
            EXPECT_NEAR(rect.width(), place.width * pixels_per_twip, 1.5) << name;
            EXPECT_NEAR(rect.height(), place.height * pixels_per_twip, 1.5) << name;
            EXPECT_NEAR(rect.left(), place.left * pixels_per_twip, 1.5) << name;
        }
        // Its fonts shrink with it: the button's caption is no taller than
        // at the screen's dots times the window's shrink, as near as a
        // font's size goes.
        const QFont button = w.get<QWidget>("cmdRaschet")->font();
        const double screen_dots = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        EXPECT_NEAR(button.pointSizeF() * screen_dots / 72, 8.25 * 1440 * pixels_per_twip / 72,
                    0.5);
    }
}

// melot_calc's table puts it 1110 twips from the left and 1470 from the
// top: the left stays in proportion, the top is raised as far as the
// window's height needs.
TEST(SmallScreen, TheWindowOpensAtItsTablesPlaceWithinTheArea) {
    ShownWindow w(window_of("melot_calc"), ',');
    w.show();
    const double pixels_per_twip = static_cast<double>(w.view().height()) / 7170;
    const QRect frame = w.view().frameGeometry();
    EXPECT_NEAR(frame.left(), 1110 * pixels_per_twip, 1.0);
    EXPECT_LT(frame.top(), static_cast<int>(1470 * pixels_per_twip)) << shown(frame);
}

// On a screen the first copy fills across and to its bottom, the next one
// opens higher, within the area all the same.
TEST(SmallScreen, TheNextCopyOpensElsewhereWithinTheArea) {
    ShownWindow first(window_of("ln_calc"), ',');
    ShownWindow second(window_of("ln_calc"), ',');
    second.view().place_as_copy(1);
    first.show();
    second.show();
    EXPECT_NE(second.view().frameGeometry().topLeft(), first.view().frameGeometry().topLeft());
    EXPECT_TRUE(free_area().contains(second.view().frameGeometry()))
        << shown(second.view().frameGeometry());
}

// On a screen with room (gui/program_copies: 1280 x 1024 at 96 dots per
// inch), each next copy opens a title bar's height lower and further right.
TEST(NextCopy, OpensATitleBarLowerAndFurtherRight) {
    ShownWindow first(window_of("ln_calc"), ',');
    ShownWindow second(window_of("ln_calc"), ',');
    second.view().place_as_copy(1);
    first.show();
    second.show();
    const QPoint step =
        second.view().frameGeometry().topLeft() - first.view().frameGeometry().topLeft();
    // A title bar: two lines of the title font.
    EXPECT_EQ(step, QPoint(2 * gui::title_line_height(), 2 * gui::title_line_height()))
        << shown(first.view().frameGeometry()) << " " << shown(second.view().frameGeometry());
    EXPECT_TRUE(free_area().contains(second.view().frameGeometry()));
}

// Each test takes its copies in a runtime folder of its own.
class Copies : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        kept_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", folder_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", kept_); }

  private:
    QTemporaryDir folder_;
    QByteArray kept_;
};

TEST_F(Copies, EachRunningCopyHasTheFirstFreeNumber) {
    auto first = std::make_unique<gui::ProgramCopy>("ln_calc");
    const gui::ProgramCopy second("ln_calc");
    const gui::ProgramCopy other_program("melot_calc");
    EXPECT_EQ(first->number(), 0);
    EXPECT_EQ(second.number(), 1);
    EXPECT_EQ(other_program.number(), 0);
    first.reset(); // the first copy ends: its number is free again
    EXPECT_EQ(gui::ProgramCopy("ln_calc").number(), 0);
    const gui::ProgramCopy third("ln_calc");
    EXPECT_EQ(third.number(), 0);
    EXPECT_EQ(gui::ProgramCopy("ln_calc").number(), 2);
}

TEST_F(Copies, BeyondTheRowEveryCopyCountsAsTheLast) {
    std::vector<std::unique_ptr<gui::ProgramCopy>> running;
    for (int n = 0; n < gui::ProgramCopy::row_length; ++n) {
        running.push_back(std::make_unique<gui::ProgramCopy>("tilvar_calc"));
        EXPECT_EQ(running.back()->number(), n);
    }
    EXPECT_EQ(gui::ProgramCopy("tilvar_calc").number(), gui::ProgramCopy::row_length);
}

// A copy killed while it runs leaves its lock behind; the next copy takes
// its number over. The killed copy is a fork of this one, in its runtime
// folder.
TEST_F(Copies, AKilledCopysNumberIsTakenOver) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            const gui::ProgramCopy killed("lidorna_calc");
            if (killed.number() == 0)
                std::raise(SIGKILL);
            std::exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    const QDir folder(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
    EXPECT_TRUE(folder.exists(QStringLiteral("lidorna_calc-copy-0.lock")));
    EXPECT_EQ(gui::ProgramCopy("lidorna_calc").number(), 0);
}

} // namespace
