/*
 * Turns the first word of a command into the absolute path of a runnable file, or an empty text
 * when there is none. A bare name goes through the tools' folder and then PATH, while a word with
 * any other path in it is only checked where it points. Nothing is remembered between calls, so a
 * change to the environment or the folders counts from the next call.
 */
#include "process/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tools {

namespace {

bool isRunnableFile(const QString &path)
{
    // Both tests follow a link to its target; the first keeps out folders, which carry the execute
    // bit too.
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

// Presets written on Windows spell a tool "FFmpeg.exe": the case and one ".exe" may differ.
QString withoutExe(const QString &name)
{
    return name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// The runnable file of `folder` that `name` names: the exact name, else the same name but for
// ".exe", else the name in another case (the first by name, so that the choice is stable).
QString findInFolder(const QString &folder, const QString &name)
{
    // QDir takes an empty path for the current folder, so without this test a missing tools'
    // folder would be searched there.
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (isRunnableFile(exact))
        return QFileInfo(exact).absoluteFilePath();
    const QString stem = withoutExe(name);
    if (stem.isEmpty())
        return QString();
    QString sameCase, otherCase;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        const QString entryStem = withoutExe(entry);
        if (entryStem.compare(stem, Qt::CaseInsensitive) != 0 || !isRunnableFile(dir.filePath(entry)))
            continue;
        // Each of the two keeps its first match. For "ffmpeg", a folder with "FFmpeg" and
        // "ffmpeg.exe" gives "ffmpeg.exe", whichever is listed first.
        QString &slot = entryStem == stem ? sameCase : otherCase;
        if (slot.isEmpty())
            slot = entry;
    }
    const QString found = sameCase.isEmpty() ? otherCase : sameCase;
    return found.isEmpty() ? QString() : QFileInfo(dir.filePath(found)).absoluteFilePath();
}

QString findOnPath(const QString &name)
{
    // An exact name anywhere on PATH wins over a near match in an earlier folder.
    const QString exact = QStandardPaths::findExecutable(name);
    if (!exact.isEmpty())
        return exact;
    const QStringList dirs = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &dir : dirs) {
        const QString found = findInFolder(dir, name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QString findByName(const QString &name)
{
    QString found = findInFolder(ToolsFolder(), name);
    if (found.isEmpty())
        found = findOnPath(name);
    return found;
}

} // namespace

QString ToolsFolder()
{
    const QString fromEnv = qEnvironmentVariable("HARVOLT_TOOLS_DIR");
    // A set variable that names no folder does not fall back to "exes": lookups then go on to PATH
    // alone.
    if (!fromEnv.isEmpty())
        return QFileInfo(fromEnv).isDir() ? QDir(fromEnv).absolutePath() : QString();
    const QString appDir = QCoreApplication::applicationDirPath();
    if (appDir.isEmpty())
        return QString();
    const QStringList entries = QDir(appDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(QLatin1String("exes"), Qt::CaseInsensitive) == 0)
            return QDir(appDir).filePath(entry);
    }
    return QString();
}

QString ResolveProgram(const QString &firstWord)
{
    QString word = firstWord;
    word.replace(u'\\', u'/');
    if (word.isEmpty())
        return QString();
    const qsizetype slash = word.indexOf(u'/');
    if (slash < 0)
        return findByName(word);
    // Only a single folder level counts: "exes/ffmpeg" is looked up as "ffmpeg", but
    // "exes/bin/ffmpeg" is a plain path, relative to the current folder.
    if (word.lastIndexOf(u'/') == slash
        && word.left(slash).compare(QLatin1String("exes"), Qt::CaseInsensitive) == 0)
        return findByName(word.mid(slash + 1));
    return isRunnableFile(word) ? QFileInfo(word).absoluteFilePath() : QString();
}

bool FfmpegAvailable()
{
    return !findByName(QStringLiteral("ffmpeg")).isEmpty();
}

} // namespace Tools
