#include "Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Tools {

namespace {

bool isRunnableFile(const QString &path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

QString findInToolsFolder(const QString &name)
{
    const QString folder = ToolsFolder();
    if (folder.isEmpty() || name.isEmpty())
        return QString();
    const QString candidate = QDir(folder).filePath(name);
    return isRunnableFile(candidate) ? QFileInfo(candidate).absoluteFilePath() : QString();
}

QString findByName(const QString &name)
{
    QString found = findInToolsFolder(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name);
    return found;
}

} // namespace

QString ToolsFolder()
{
    const QString fromEnv = qEnvironmentVariable("HARVOLT_TOOLS_DIR");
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
    if (word.lastIndexOf(u'/') == slash
        && word.left(slash).compare(QLatin1String("exes"), Qt::CaseInsensitive) == 0)
        return findByName(word.mid(slash + 1));
    return isRunnableFile(word) ? QFileInfo(word).absoluteFilePath() : QString();
}

bool FfmpegAvailable()
{
    return !findByName(QStringLiteral("ffmpeg")).isEmpty();
}

QString JoinCommand(const QStringList &args)
{
    QStringList parts;
    parts.reserve(args.size());
    for (const QString &arg : args) {
        bool plain = !arg.isEmpty();
        for (const QChar c : arg) {
            if (c.isSpace() || c == u'"') {
                plain = false;
                break;
            }
        }
        if (plain) {
            parts.append(arg);
        } else {
            // Inside quotes three double quotes stand for one literal quote.
            QString quoted = arg;
            quoted.replace(u'"', QStringLiteral("\"\"\""));
            parts.append(u'"' + quoted + u'"');
        }
    }
    return parts.join(u' ');
}

} // namespace Tools
