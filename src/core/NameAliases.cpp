/*
 * Gives files whose names are not valid UTF-8 a symbolic link that Qt can open, and maps such
 * links back to the bytes they stand for. RawNames gathers the arguments that need one,
 * TakeRawName hands them out, and aliasFor makes the link. The run's folder is made on the first
 * aliasFor call and its links go with the object, so a returned path must not outlive it.
 */
#include "core/NameAliases.h"

#include "core/File_Unit.h"
#include "core/RuntimeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QString kPrefix = QStringLiteral("names-");

} // namespace

NameAliases::~NameAliases()
{
    // Only the links go, never what they stand for.
    if (!m_folder.isEmpty())
        RuntimeFolder::RemoveLinksAndFolders(m_folder);
}

void NameAliases::RemoveLeftovers()
{
    RuntimeFolder::RemoveLeftovers(kPrefix);
}

bool NameAliases::NeedsAlias(const QByteArray &rawPath)
{
    // Decoding turns an invalid byte into U+FFFD, which encodes as three other bytes: "a\xFF.mp4"
    // does not survive the round trip, while valid UTF-8 does.
    return QFile::encodeName(QFile::decodeName(rawPath)) != rawPath;
}

QHash<QString, QList<QByteArray>> NameAliases::RawNames(const QList<QByteArray> &arguments)
{
    QHash<QString, QList<QByteArray>> names;
    for (const QByteArray &raw : arguments) {
        if (NeedsAlias(raw))
            names[QFile::decodeName(raw)].append(raw);
    }
    return names;
}

QByteArray NameAliases::TakeRawName(QHash<QString, QList<QByteArray>> &names, const QString &text)
{
    const auto it = names.find(text);
    // A key stays in the hash after its last name is taken, so an empty list counts as no entry.
    return it == names.end() || it->isEmpty() ? QByteArray() : it->takeFirst();
}

std::optional<QByteArray> NameAliases::TargetOf(const QString &path)
{
    // <runtime folder>/names-<pid>/<n>/<name>
    const QString root = RuntimeFolder::Path() + u'/';
    // Cleaned as text only: resolving links here would lose the alias itself.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!absolute.startsWith(root))
        return std::nullopt;
    const QStringList parts = absolute.mid(root.size()).split(u'/');
    // "names-812/3/clip.mp4" splits into three parts; the folders above the link give fewer.
    if (parts.size() != 3 || !parts.at(0).startsWith(kPrefix))
        return std::nullopt;
    const QByteArray target = File_Unit::LinkTarget(absolute);
    if (!target.startsWith('/'))
        return std::nullopt;
    return target;
}

QByteArray NameAliases::AbsoluteName(const QByteArray &rawPath)
{
    return rawPath.startsWith('/') ? rawPath : QFile::encodeName(QDir::currentPath()) + '/' + rawPath;
}

QString NameAliases::aliasFor(const QByteArray &rawPath, QString *error)
{
    const QByteArray absolute = AbsoluteName(rawPath);
    if (m_folder.isEmpty()) {
        RemoveLeftovers();
        m_folder = RuntimeFolder::MakeForThisRun(kPrefix);
        if (m_folder.isEmpty()) {
            //: Why no link to a file whose name is not UTF-8 could be made; %1 is a folder
            *error = QCoreApplication::translate("NameAliases", "cannot make the folder %1")
                         .arg(RuntimeFolder::Path(kPrefix + QString::number(QCoreApplication::applicationPid())));
            return QString();
        }
    }
    // A folder each: two such names may read alike once made text.
    const QString folder = m_folder + u'/' + QString::number(++m_count);
    QDir().mkpath(folder);
    // The path is absolute, so a slash is always found.
    const qsizetype slash = absolute.lastIndexOf('/');
    const QString link = folder + u'/' + QFile::decodeName(absolute.mid(slash + 1));
    if (::symlink(absolute.constData(), QFile::encodeName(link).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }
    m_names.insert(link, QFile::decodeName(absolute));
    return link;
}
