#include "program_icon.h"

#include <QDir>
#include <QString>

namespace gui {

QIcon program_icon() {
    QIcon icon;
    const QDir sizes(QStringLiteral(":/program-icon"));
    for (const QString &file : sizes.entryList(QDir::Files))
        icon.addFile(sizes.filePath(file));
    return icon;
}

} // namespace gui
