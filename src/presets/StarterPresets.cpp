#include "presets/StarterPresets.h"

#include "core/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace StarterPresets {

QString InstalledFile(const QString &programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/../share/harvolt-video-converter/presets.xml"));
}

Result InstallIfMissing(const QString &starterFile, const QString &userFile, QString *error)
{
    const QFileInfo user(userFile);
    // A dangling link is something the user made, not a missing file.
    if (user.exists() || user.isSymLink())
        return Result::Present;
    QFile starter(starterFile);
    if (!starter.open(QIODevice::ReadOnly))
        return Result::NoStarterFile;
    const QByteArray bytes = starter.readAll();
    if (starter.error() != QFileDevice::NoError)
        return Result::NoStarterFile;
    // A new user has no folder yet; if it cannot be made, creating the file says why.
    QDir().mkpath(user.absolutePath());
    const SafeSave::Result saved = SafeSave::WriteWholeFile(userFile, bytes);
    if (!saved.ok()) {
        if (error)
            *error = SafeSave::ErrorText(userFile, saved);
        return Result::Failed;
    }
    return Result::Installed;
}

} // namespace StarterPresets
