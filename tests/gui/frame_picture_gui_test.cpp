// The Fusion style's frame picture loaded ahead: a window with frames is
// painted without any image plugin opened, and the plugin folders are
// those of before.
#include "form_view.h"
#include "frame_picture.h"
#include "programs.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Looks through the process's memory map, where a loaded plugin stands as a mapped file with its
// folder in the path. One match is enough; without a readable map the loop never runs and the
// answer is false.
bool image_plugin_opened() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

TEST(FramePicture, FramesArePaintedWithoutImagePlugins) {
    if (QApplication::style()->name().compare("fusion", Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the style is not Fusion";
    // Taken before the load, so that a folder added or dropped by it shows in the comparison.
    const QStringList folders = QCoreApplication::libraryPaths();
    gui::load_frame_picture();
    EXPECT_EQ(QCoreApplication::libraryPaths(), folders);
    SilentMessageBox boxes;
    const auto window = programs::all().front().make_window(',', boxes);
    gui::FormView view(*window);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Grabbing renders the whole view, so the painting is done before the plugin check that
    // follows.
    EXPECT_FALSE(view.grab().isNull());
    EXPECT_FALSE(image_plugin_opened());
}

} // namespace

int main(int argc, char **argv) {
    // Must come before QApplication, which picks its platform while being built; a platform
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
