#include "program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace gui {

namespace {

// A file's size in pixels, from its name: "24.png".
int pixels(const QString &file) {
    return QFileInfo(file).baseName().toInt();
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
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace gui
