/*
 * Composes paths below one per-user folder and makes them on request; Path() touches no disk, so
 * it can also name a folder that Make() failed to create.
 */
#include "core/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace RuntimeFolder {

QString Path(const QString &sub)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                         + QStringLiteral("/harvolt-video-converter");
    return sub.isEmpty() ? base : base + u'/' + sub;
}

QString Make(const QString &sub)
{
    const QString path = Path(sub);
    if (!QDir().mkpath(path))
        return QString();
    // mkpath() also succeeds on an existing folder, whose mode is then set again.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace RuntimeFolder
