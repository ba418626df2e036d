// The program's icon read from its PNG pictures when first asked: it
// answers every question as QIcon's own icon of the same files, added with
// QIcon::addFile, does (sizes, actual sizes, pictures at any size, pixel
// ratio, mode and state, painting), and a folder without pictures gives a
// null icon. Run at the screen's pixel ratio 1 and, as gui/program_icon_x2,
// at 2, where QIcon asks at the size in device pixels.
#include "program_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr std::array<int, 7> picture_sizes{16, 24, 32, 48, 64, 128, 256};

// Pictures that differ at each size and across their area.
void write_pictures(const QString &folder) {
    for (const int size : picture_sizes) {
        QImage picture(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                picture.setPixel(x, y, qRgba(x * 255 / size, y * 255 / size, size, 255 - x));
        ASSERT_TRUE(picture.save(folder + '/' + QString::number(size) + ".png"));
    }
}

// QIcon's own icon of the files, the smallest first.
QIcon own_icon(const QString &folder) {
    QIcon icon;
    for (const int size : picture_sizes)
        icon.addFile(folder + '/' + QString::number(size) + ".png");
    return icon;
}

QImage painted(const QIcon &icon, const QRect &rect, QIcon::Mode mode, QIcon::State state) {
    QImage canvas(300, 300, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, rect, Qt::AlignCenter, mode, state);
    return canvas;
}

TEST(ProgramIcon, AnswersAsQtsOwnIconOfTheSameFiles) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    write_pictures(folder.path());
    const QIcon own = own_icon(folder.path());
    const QIcon read = gui::folder_icon(folder.path());
    EXPECT_FALSE(read.isNull());
    const std::array<QSize, 11> asked{QSize(8, 8),     QSize(16, 16),   QSize(20, 20),
                                      QSize(24, 24),   QSize(40, 40),   QSize(100, 100),
                                      QSize(128, 128), QSize(200, 200), QSize(256, 256),
                                      QSize(300, 300), QSize(40, 20)};
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", state " + std::to_string(state));
            EXPECT_EQ(read.availableSizes(mode, state), own.availableSizes(mode, state));
            for (const QSize size : asked) {
                SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
                EXPECT_EQ(read.actualSize(size, mode, state), own.actualSize(size, mode, state));
                for (const qreal ratio : {1.0, 1.5, 2.0}) {
                    const QPixmap mine = read.pixmap(size, ratio, mode, state);
                    const QPixmap theirs = own.pixmap(size, ratio, mode, state);
                    EXPECT_EQ(mine.devicePixelRatio(), theirs.devicePixelRatio()) << ratio;
                    EXPECT_EQ(mine.toImage(), theirs.toImage()) << ratio;
                }
                EXPECT_EQ(painted(read, QRect(QPoint(5, 7), size), mode, state),
                          painted(own, QRect(QPoint(5, 7), size), mode, state));
            }
        }
}

TEST(ProgramIcon, AFolderWithoutPicturesGivesANullIcon) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(gui::folder_icon(folder.path()).isNull());
    EXPECT_TRUE(gui::folder_icon(folder.path() + "/none").isNull());
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
