/*
 * Judges a command's last word by its text alone, turns it into an absolute path with the help of
 * the file system, and works out the folder for outputs. Identity expects what Resolve returns and
 * hands it back unchanged when the file does not exist. FolderFor works on path text and resolves
 * no symlinks.
 */
#include "ffmpeg/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <cstdlib>

namespace OutputTarget {

bool IsPlainFile(const QString &lastArg)
{
    if (lastArg.isEmpty() || lastArg == QLatin1String("-"))
        return false;
    if (lastArg.startsWith(QLatin1String("pipe:")) || lastArg.contains(QLatin1String("://")))
        return false;
    if (lastArg.startsWith(QLatin1String("/dev/")) || lastArg.contains(u'|'))
        return false;
    static const QRegularExpression sequence(QStringLiteral("%0?\\d*d"));
    return !lastArg.contains(sequence);
}

bool IsStandardOutput(const QString &lastArg)
{
    return lastArg == QLatin1String("-") || lastArg == QLatin1String("pipe:") || lastArg == QLatin1String("pipe:1");
}

QString Resolve(const QString &workDir, const QString &lastArg)
{
    if (lastArg.isEmpty())
        return QString();
    const QString raw = QDir::isAbsolutePath(lastArg) ? lastArg : workDir + u'/' + lastArg;
    const qsizetype slash = raw.lastIndexOf(u'/');
    const QString name = raw.mid(slash + 1);
    // For "/a.mp4" the slash is at 0 and left(0) would be empty, so the root is named outright.
    const QString folder = slash <= 0 ? QStringLiteral("/") : raw.left(slash);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QDir::cleanPath(raw);
    // realpath() walks the folder part the way open() will.
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(folder).constData(), resolved))
        return QDir::cleanPath(raw);
    QString real = QFile::decodeName(resolved);
    // Only the root comes back from realpath() with a slash at its end; the test avoids "//name".
    if (!real.endsWith(u'/'))
        real += u'/';
    return real + name;
}

QString Identity(const QString &resolvedPath)
{
    const QString canonical = QFileInfo(resolvedPath).canonicalFilePath();
    return canonical.isEmpty() ? resolvedPath : canonical;
}

} // namespace OutputTarget

QString OutputTarget::FolderFor(const QString &namePath, const QString &sourceRoot, const Place &place)
{
    const QString own = QFileInfo(namePath).absolutePath();
    QString folder = own;
    if (!place.folder.isEmpty()) {
        folder = QDir::cleanPath(place.folder);
        // With root /in and target /out, /in/a/b.mkv goes to /out/a/, while a file directly in /in
        // gives "." and goes to /out/.
        if (place.keepSubfolders && !sourceRoot.isEmpty()) {
            const QString relative = QDir(QDir::cleanPath(sourceRoot)).relativeFilePath(own);
            // Only a folder below the root is mirrored: never one that climbs out of the target.
            if (!relative.isEmpty() && relative != QLatin1String(".") && !relative.startsWith(QLatin1String(".."))
                && !QDir::isAbsolutePath(relative))
                folder += u'/' + relative;
        }
    }
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
