#include "frame_picture.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

namespace gui {
namespace {

// The name under which the Fusion style of Qt 6 loads it, through
// QPixmap's cache of the pictures loaded from files.
constexpr const char *fusion_frame_picture =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";

} // namespace

// QImageReader lets every image plugin look at a picture before its own
// PNG reader does: the first picture a program loads opens the GIF, icon
// and JPEG plugins and their libraries. With no plugin folder for the time
// of the load, the style's frame picture is read by the PNG reader alone
// and waits in the cache for the style.
void load_frame_picture() {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    const QStringList folders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    const QPixmap picture{QLatin1String(fusion_frame_picture)};
    QCoreApplication::setLibraryPaths(folders);
}

} // namespace gui
