#include "core/MediaScan.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QScopeGuard>
#include <QStringDecoder>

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

// Opened by its bytes: a folder whose name is not UTF-8 is walked too. An unreadable folder is
// told from an empty one.
Opened openFolder(const QByteArray &path, FolderId *id, DIR **opened)
{
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return errno == ENOENT || errno == ENOTDIR ? Opened::Gone : Opened::Unreadable;
    const int fd = ::dirfd(dir);
    struct stat st;
    // Listing needs read permission, looking at what is listed needs search permission too.
    const bool usable = ::fstat(fd, &st) == 0 && ::faccessat(fd, ".", X_OK, AT_EACCESS) == 0;
    if (!usable) {
        ::closedir(dir);
        return Opened::Unreadable;
    }
    *id = {st.st_dev, st.st_ino};
    *opened = dir;
    return Opened::Ok;
}

bool needsBytes(const QByteArray &name)
{
    return QFile::encodeName(QFile::decodeName(name)) != name;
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

static const QStringList &unknownMediaExtensions()
{
    // Formats ffmpeg reads whose extensions Debian's type database reads as octet-stream.
    static const QStringList extensions{
        QStringLiteral("264"),   QStringLiteral("265"),   QStringLiteral("aa3"),   QStringLiteral("adx"),
        QStringLiteral("amv"),   QStringLiteral("aptx"),  QStringLiteral("ast"),   QStringLiteral("at3"),
        QStringLiteral("bcstm"), QStringLiteral("bfstm"), QStringLiteral("brstm"), QStringLiteral("caf"),
        QStringLiteral("dvr-ms"), QStringLiteral("eac3"), QStringLiteral("gxf"),   QStringLiteral("h264"),
        QStringLiteral("h265"),  QStringLiteral("hca"),   QStringLiteral("hevc"),  QStringLiteral("ivf"),
        QStringLiteral("m1v"),   QStringLiteral("m2v"),   QStringLiteral("mlp"),   QStringLiteral("mpv"),
        QStringLiteral("nut"),   QStringLiteral("obu"),   QStringLiteral("ofr"),   QStringLiteral("oma"),
        QStringLiteral("pvf"),   QStringLiteral("qcp"),   QStringLiteral("r3d"),   QStringLiteral("roq"),
        QStringLiteral("sbc"),   QStringLiteral("tak"),   QStringLiteral("thd"),   QStringLiteral("thp"),
        QStringLiteral("trp"),   QStringLiteral("vc1"),   QStringLiteral("vqf"),   QStringLiteral("w64"),
        QStringLiteral("wtv"),   QStringLiteral("wve"),   QStringLiteral("xa"),    QStringLiteral("xwma"),
        QStringLiteral("y4m")};
    return extensions;
}

bool isMediaExtension(const QString &fileName)
{
    const QStringList &extensions = unknownMediaExtensions();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 && extensions.contains(fileName.mid(dot + 1), Qt::CaseInsensitive);
}

QStringList mediaPatterns()
{
    std::set<QString> patterns;
    const QList<QMimeType> types = QMimeDatabase().allMimeTypes();
    for (const QMimeType &type : types) {
        if (!isMediaType(type))
            continue;
        for (const QString &glob : type.globPatterns()) {
            // Only plain "*.ext" names: a file dialog's filter takes nothing else.
            if (glob.startsWith(QLatin1String("*.")) && !glob.mid(2).contains(u'*') && !glob.contains(u'['))
                patterns.insert(glob.toLower());
        }
    }
    for (const QString &extension : unknownMediaExtensions())
        patterns.insert(QStringLiteral("*.") + extension);
    QStringList sorted;
    for (const QString &pattern : patterns)
        sorted << pattern;
    return sorted;
}

QString openFilter(const QString &mediaCaption, const QString &allCaption, const QStringList &patterns)
{
    QStringList both;
    for (const QString &pattern : patterns) {
        both << pattern;
        // The dialog tells letter cases apart, as the file system does.
        if (pattern.toUpper() != pattern)
            both << pattern.toUpper();
    }
    QString filter;
    if (!both.isEmpty())
        filter = mediaCaption + QStringLiteral(" (") + both.join(u' ') + QStringLiteral(");;");
    return filter + allCaption + QStringLiteral(" (*)");
}

namespace {

// Natural order of two relative paths, folder by folder, worked out as they are compared.
bool naturallyBefore(const QCollator &collator, QStringView x, QStringView y)
{
    qsizetype xBegin = 0;
    qsizetype yBegin = 0;
    for (;;) {
        qsizetype xEnd = x.indexOf(u'/', xBegin);
        qsizetype yEnd = y.indexOf(u'/', yBegin);
        const bool xLast = xEnd < 0;
        const bool yLast = yEnd < 0;
        if (xLast)
            xEnd = x.size();
        if (yLast)
            yEnd = y.size();
        if (const int c = collator.compare(x.sliced(xBegin, xEnd - xBegin), y.sliced(yBegin, yEnd - yBegin)))
            return c < 0;
        if (xLast || yLast) {
            // The one with fewer parts first.
            if (xLast != yLast)
                return xLast;
            break;
        }
        xBegin = xEnd + 1;
        yBegin = yEnd + 1;
    }
    // Names the collator holds equal ("A" and "a", "02" and "2") still get one fixed order.
    return x < y;
}

// The positions 0 .. count - 1 in natural order of text(position).
template<typename Text>
std::vector<quint32> naturalOrder(qsizetype count, Text text)
{
    const QCollator collator = naturalCollator();
    std::vector<quint32> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), quint32(0));
    // Stable: two names that are not UTF-8 may read alike as text.
    std::stable_sort(order.begin(), order.end(),
                     [&](quint32 a, quint32 b) { return naturallyBefore(collator, text(a), text(b)); });
    return order;
}

} // namespace

void sortNaturally(QStringList &relativePaths)
{
    QStringList sorted;
    sorted.reserve(relativePaths.size());
    for (quint32 i : naturalOrder(relativePaths.size(), [&](quint32 i) { return QStringView(relativePaths.at(i)); }))
        sorted.append(relativePaths.at(i));
    relativePaths = std::move(sorted);
}

namespace {

bool isMediaFile(QMimeDatabase &mimeTypes, const QByteArray &path, const QString &text)
{
    QMimeType type;
    if (!needsBytes(path)) {
        // By name when the name is conclusive, by content otherwise (no extension, ".dat").
        type = mimeTypes.mimeTypeForFile(text, QMimeDatabase::MatchDefault);
    } else {
        // Qt cannot open it by its text: its content is read through its bytes.
        QFile file;
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            type = mimeTypes.mimeTypeForFileNameAndData(QFileInfo(text).fileName(), &file);
        else if (fd >= 0)
            ::close(fd);
        else
            type = mimeTypes.mimeTypeForFile(text, QMimeDatabase::MatchExtension);
    }
    if (isMediaType(type))
        return true;
    // Neither the name nor the content told the database anything: ffmpeg's own extensions do.
    return (!type.isValid() || type.isDefault()) && isMediaExtension(text);
}

} // namespace

bool isMediaFile(const QString &path)
{
    QMimeDatabase mimeTypes;
    return isMediaFile(mimeTypes, QFile::encodeName(path), path);
}

namespace {

// Taken as walked already; the chosen folder itself is walked all the same.
std::set<FolderId> leftOutFolders(const QByteArray &rootBytes, const QStringList &leftOut)
{
    std::set<FolderId> walked;
    struct stat rootStat;
    const bool rootKnown = ::stat(rootBytes.constData(), &rootStat) == 0;
    for (const QString &path : leftOut) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && !(rootKnown && st.st_dev == rootStat.st_dev && st.st_ino == rootStat.st_ino))
            walked.insert({st.st_dev, st.st_ino});
    }
    return walked;
}

// Found files, each one's path below the folder walked as bytes, one after the other.
struct Found
{
    QByteArray names;
    std::vector<qint64> ends;
};

// One folder's entries: its subfolders go to `pending`, its video and audio files to `found`.
void listFolder(DIR *listing, const QByteArray &dir, qsizetype prefixSize, QMimeDatabase &mimeTypes,
                QList<QByteArray> &pending, Found &found, int &notMedia)
{
    const int dirFd = ::dirfd(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        // Hidden entries (".Trash", ".thumbnails") are left out, and so are "." and "..".
        if (name.startsWith('.'))
            continue;
        const QByteArray path = dir + '/' + name;
        struct stat own;
        if (::fstatat(dirFd, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Linked folders are not followed: a link may lead out of the chosen folder (to the
        // home folder, to /) or to files already reached under another name.
        if (S_ISDIR(own.st_mode)) {
            pending.append(path);
            continue;
        }
        struct stat st = own;
        if (S_ISLNK(own.st_mode) && ::fstatat(dirFd, entry->d_name, &st, 0) != 0)
            continue; // a broken link
        // Pipes, sockets and devices (and links to them) are left alone: sniffing the content
        // of a pipe would wait for a writer.
        if (!S_ISREG(st.st_mode))
            continue;
        const QString text = QFile::decodeName(path);
        if (isMediaFile(mimeTypes, path, text)) {
            found.names.append(QByteArrayView(path).sliced(prefixSize));
            found.ends.push_back(found.names.size());
        } else
            ++notMedia;
    }
}

} // namespace

QByteArrayView Listing::relative(qsizetype found) const
{
    const qint64 begin = found > 0 ? m_ends[size_t(found) - 1] : 0;
    return QByteArrayView(m_names).sliced(begin, m_ends[size_t(found)] - begin);
}

QString Listing::path(qsizetype index) const
{
    return m_prefix + QFile::decodeName(relative(m_order[size_t(index)]).toByteArray());
}

QByteArray Listing::rawName(qsizetype index) const
{
    QByteArray path = m_prefixBytes;
    path.append(relative(m_order[size_t(index)]));
    return needsBytes(path) ? path : QByteArray();
}

Listing listFolderMedia(const QString &folder, const QStringList &leftOut)
{
    Listing result;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    result.m_prefix = root.endsWith(u'/') ? root : root + u'/';
    result.m_prefixBytes = QFile::encodeName(result.m_prefix);
    const QByteArray rootBytes = QFile::encodeName(root);

    QMimeDatabase mimeTypes;
    std::set<FolderId> walked = leftOutFolders(rootBytes, leftOut);
    QList<QByteArray> pending{rootBytes};
    Found found;
    while (!pending.isEmpty()) {
        const QByteArray dir = pending.takeLast();
        FolderId id;
        DIR *listing = nullptr;
        const Opened opened = openFolder(dir, &id, &listing);
        if (opened != Opened::Ok) {
            // A subfolder removed meanwhile is no error; the chosen folder itself gone is.
            if (opened == Opened::Unreadable || dir == rootBytes)
                ++result.unreadableFolders;
            continue;
        }
        const auto close = qScopeGuard([listing] { ::closedir(listing); });
        if (!walked.insert(id).second)
            continue;
        listFolder(listing, dir, result.m_prefixBytes.size(), mimeTypes, pending, found, result.notMedia);
    }

    found.names.squeeze();
    found.ends.shrink_to_fit();
    result.m_names = std::move(found.names);
    result.m_ends = std::move(found.ends);
    // Each name is read as text only while it is compared.
    QString x, y;
    bool second = false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    result.m_order = naturalOrder(qsizetype(result.m_ends.size()), [&](quint32 i) -> QStringView {
        QString &text = second ? y : x;
        second = !second;
        const QByteArrayView bytes = result.relative(i);
        // Decoded into the text's own room: no allocation per comparison. Most names are ASCII;
        // UTF-8 never takes more UTF-16 units than bytes.
        if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
            text = QLatin1StringView(bytes.data(), bytes.size());
        } else {
            text.resize(bytes.size());
            text.truncate(utf8.appendToBuffer(text.data(), bytes) - text.constData());
        }
        return text;
    });
    return result;
}

Result scanFolder(const QString &folder, const QStringList &leftOut)
{
    const Listing listing = listFolderMedia(folder, leftOut);
    Result result;
    result.media.reserve(listing.size());
    result.rawMedia.reserve(listing.size());
    for (qsizetype i = 0; i < listing.size(); ++i) {
        result.media.append(listing.path(i));
        result.rawMedia.append(listing.rawName(i));
    }
    result.notMedia = listing.notMedia;
    result.unreadableFolders = listing.unreadableFolders;
    return result;
}

} // namespace MediaScan
