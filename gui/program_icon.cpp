#include "program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace gui {

namespace {

// A file's size in pixels, from its name: "24.png".
int pixels(const QString &file) {
    return QFileInfo(file).baseName().toInt();
}

// The picture of one of the icon's files, read by Qt's own PNG reader.
// QIcon::addFile would read each file the same way, but only after asking
// every image plugin whether it reads the file: that opens the GIF, icon
// and JPEG plugins and their libraries at every start.
QPixmap png_picture(const QString &file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

QIcon program_icon() {
    const QDir sizes(QStringLiteral(":/program-icon"));
    QStringList files = sizes.entryList(QDir::Files);
    // The smallest first: an X server takes a window's icons in order only
    // up to the longest request it accepts, which the largest alone nearly
    // fills.
    std::sort(files.begin(), files.end(),
              [](const QString &a, const QString &b) { return pixels(a) < pixels(b); });
    QIcon icon;
    for (const QString &file : files)
        icon.addPixmap(png_picture(sizes.filePath(file)));
    return icon;
}

} // namespace gui
