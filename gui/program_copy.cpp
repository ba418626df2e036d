#include "program_copy.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace gui {

ProgramCopy::ProgramCopy(std::string_view program) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return;
    const QString name = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
    for (int n = 0; n < row_length; ++n) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("%1-copy-%2.lock").arg(name).arg(n)));
        // A lock is stale only once the process that took it has ended,
        // however long a copy runs.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = n;
            return;
        }
        // Locks that cannot be made at all count no copies.
        if (lock->error() != QLockFile::LockFailedError)
            return;
    }
    number_ = row_length;
}

ProgramCopy::~ProgramCopy() = default;

} // namespace gui
