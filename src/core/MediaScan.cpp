#include "MediaScan.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>

#include <algorithm>
#include <cerrno>
#include <compare>
#include <numeric>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MediaScan {

namespace {

bool isVideoOrAudioName(const QString &name)
{
    return name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("audio/"));
}

// Folders are told apart by device and inode: a folder is walked once even when a bind mount
// leads back up the tree, which no path comparison would notice.
struct FolderId
{
    dev_t device;
    ino_t inode;
    auto operator<=>(const FolderId &) const = default;
};

enum class Opened { Ok, Gone, Unreadable };

// QDirIterator shows an unreadable folder as an empty one; opening it ourselves tells them apart.
Opened openFolder(const QString &path, FolderId *id)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return errno == ENOENT || errno == ENOTDIR ? Opened::Gone : Opened::Unreadable;
    const int fd = ::dirfd(dir);
    struct stat st;
    // Listing needs read permission, looking at what is listed needs search permission too.
    const bool usable = ::fstat(fd, &st) == 0 && ::faccessat(fd, ".", X_OK, AT_EACCESS) == 0;
    ::closedir(dir);
    if (!usable)
        return Opened::Unreadable;
    *id = {st.st_dev, st.st_ino};
    return Opened::Ok;
}

QCollator naturalCollator()
{
    // Under the C locale Qt's collator compares code points and ignores the numeric mode.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

bool isMediaType(const QMimeType &type)
{
    // Found by content, these hold video or audio but are not filed under either.
    static const QStringList containers{
        QStringLiteral("application/x-matroska"), QStringLiteral("application/ogg"),
        QStringLiteral("application/vnd.ms-asf"), QStringLiteral("application/vnd.rn-realmedia"),
        QStringLiteral("application/mxf")};
    // Playlists name media kept elsewhere; converting one would convert those files again.
    static const QStringList playlists{
        QStringLiteral("audio/x-scpls"), QStringLiteral("audio/x-ms-asx"), QStringLiteral("audio/x-iriver-pla")};

    if (!type.isValid() || type.inherits(QStringLiteral("text/plain")) || playlists.contains(type.name()))
        return false;
    if (isVideoOrAudioName(type.name()) || containers.contains(type.name()))
        return true;
    const QStringList ancestors = type.allAncestors();
    return std::any_of(ancestors.cbegin(), ancestors.cend(), isVideoOrAudioName);
}

void sortNaturally(QStringList &relativePaths)
{
    const QCollator collator = naturalCollator();
    std::vector<QStringList> parts;
    parts.reserve(size_t(relativePaths.size()));
    for (const QString &path : std::as_const(relativePaths))
        parts.push_back(path.split(u'/'));

    auto less = [&](qsizetype a, qsizetype b) {
        const QStringList &x = parts[size_t(a)];
        const QStringList &y = parts[size_t(b)];
        const qsizetype common = std::min(x.size(), y.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (const int c = collator.compare(x.at(i), y.at(i)))
                return c < 0;
        }
        if (x.size() != y.size())
            return x.size() < y.size();
        // Names the collator holds equal ("A" and "a", "02" and "2") still get one fixed order.
        return relativePaths.at(a) < relativePaths.at(b);
    };
    std::vector<qsizetype> order(size_t(relativePaths.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), less);

    QStringList sorted;
    sorted.reserve(relativePaths.size());
    for (qsizetype i : order)
        sorted.append(relativePaths.at(i));
    relativePaths = std::move(sorted);
}

Result scanFolder(const QString &folder, const QStringList &leftOut)
{
    Result result;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';

    QMimeDatabase mimeTypes;
    std::set<FolderId> walked;
    // Taken as walked already; the chosen folder itself is walked all the same.
    struct stat rootStat;
    const bool rootKnown = ::stat(QFile::encodeName(root).constData(), &rootStat) == 0;
    for (const QString &path : leftOut) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && !(rootKnown && st.st_dev == rootStat.st_dev && st.st_ino == rootStat.st_ino))
            walked.insert({st.st_dev, st.st_ino});
    }
    QStringList pending{root};
    QStringList found; // relative to root
    while (!pending.isEmpty()) {
        const QString dir = pending.takeLast();
        FolderId id;
        const Opened opened = openFolder(dir, &id);
        if (opened != Opened::Ok) {
            // A subfolder removed meanwhile is no error; the chosen folder itself gone is.
            if (opened == Opened::Unreadable || dir == root)
                ++result.unreadableFolders;
            continue;
        }
        if (!walked.insert(id).second)
            continue;

        // Without QDir::System, broken links, pipes, sockets and devices are not listed: sniffing
        // the content of a pipe would wait for a writer. Hidden entries (".Trash", ".thumbnails")
        // are not listed either.
        QDirIterator it(dir, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir()) {
                // Linked folders are not followed: a link may lead out of the chosen folder
                // (to the home folder, to /) or to files already reached under another name.
                if (!info.isSymLink())
                    pending.append(info.filePath());
                continue;
            }
            // A link to a pipe or a device still gets through the filter.
            if (!info.isFile())
                continue;
            // By name when the name is conclusive, by content otherwise (no extension, ".dat").
            if (isMediaType(mimeTypes.mimeTypeForFile(info, QMimeDatabase::MatchDefault)))
                found.append(info.filePath().mid(prefix.size()));
            else
                ++result.notMedia;
        }
    }

    sortNaturally(found);
    result.media.reserve(found.size());
    for (const QString &relative : std::as_const(found))
        result.media.append(prefix + relative);
    return result;
}

} // namespace MediaScan
