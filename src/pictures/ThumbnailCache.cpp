#include "pictures/ThumbnailCache.h"

#include "core/NameAliases.h"
#include "core/OwnFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QUrl>

#include <sys/stat.h>

namespace {

const QLatin1String kUriKey("Thumb::URI");
const QLatin1String kMTimeKey("Thumb::MTime");
const QLatin1String kFailFolder("fail/harvolt-video-converter");
// Far above any thumbnail (256 pixels square): a bigger file is no thumbnail of ours to read.
constexpr qint64 kMostBytes = 8 * 1024 * 1024;

// Whole seconds, as the cache compares them.
std::optional<qint64> mtimeOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return qint64(st.st_mtim.tv_sec);
}

QString md5Name(const QString &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex())
           + QStringLiteral(".png");
}

} // namespace

ThumbnailCache::ThumbnailCache(const QString &root)
    : m_root(root)
{
}

QString ThumbnailCache::DefaultRoot()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.trimmed().isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base) + QStringLiteral("/thumbnails");
}

QString ThumbnailCache::UriOf(const QString &path)
{
    // A name that is not UTF-8 is opened through a link of the program's own: the cache keys the
    // file by its own name's bytes, as a file manager showing it does.
    if (const std::optional<QByteArray> target = NameAliases::TargetOf(path))
        // QUrl would make the bytes text first; escaped here as QUrl escapes a path.
        return QString::fromLatin1("file://" + target->toPercentEncoding("/!$&'()*+,;=:@[]"));
    return QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

QString ThumbnailCache::thumbnailPath(const QString &path, Size size) const
{
    return m_root + (size == Size::Normal ? QStringLiteral("/normal/") : QStringLiteral("/large/")) + md5Name(UriOf(path));
}

QString ThumbnailCache::failurePath(const QString &path) const
{
    return m_root + u'/' + kFailFolder + u'/' + md5Name(UriOf(path));
}

bool ThumbnailCache::current(const QImage &image, const QString &path, const QString &uri)
{
    const std::optional<qint64> mtime = mtimeOf(path);
    bool ok = false;
    const qint64 kept = image.text(kMTimeKey).toLongLong(&ok);
    return mtime && ok && kept == *mtime && image.text(kUriKey) == uri;
}

namespace {

// Anyone may put anything at a thumbnail's path: a FIFO there would never answer, and a link
// may lead anywhere. Only a regular file is read, whole, before it is decoded.
QImage readPng(const QString &at)
{
    const OwnFile::Read file = OwnFile::read(at, kMostBytes);
    if (!file.ok())
        return QImage();
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "png").read();
}

} // namespace

std::optional<QImage> ThumbnailCache::find(const QString &path, Size size) const
{
    const QImage image = readPng(thumbnailPath(path, size));
    if (image.isNull() || !current(image, path, UriOf(path)))
        return std::nullopt;
    return image;
}

bool ThumbnailCache::failedBefore(const QString &path) const
{
    const QImage image = readPng(failurePath(path));
    return !image.isNull() && current(image, path, UriOf(path));
}

bool ThumbnailCache::store(const QString &path, Size size, QImage image, QString *error) const
{
    const int pixels = Pixels(size);
    if (image.width() > pixels || image.height() > pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return write(thumbnailPath(path, size), image, path, UriOf(path), error);
}

bool ThumbnailCache::storeFailure(const QString &path, QString *error) const
{
    QImage empty(1, 1, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    return write(failurePath(path), empty, path, UriOf(path), error);
}

QString ThumbnailCache::MomentUri(const QString &path, double seconds)
{
    return UriOf(path) + QStringLiteral("#t=") + QString::number(seconds, 'f', 3);
}

QString ThumbnailCache::momentPath(const QString &path, double seconds, int side) const
{
    return m_root + u'/' + QString::number(side) + u'/' + md5Name(MomentUri(path, seconds));
}

std::optional<QImage> ThumbnailCache::findMoment(const QString &path, double seconds, int side) const
{
    const QImage image = readPng(momentPath(path, seconds, side));
    if (image.isNull() || !current(image, path, MomentUri(path, seconds)))
        return std::nullopt;
    return image;
}

bool ThumbnailCache::storeMoment(const QString &path, double seconds, int side, const QImage &image, QString *error) const
{
    return write(momentPath(path, seconds, side), image, path, MomentUri(path, seconds), error);
}

bool ThumbnailCache::write(const QString &target, const QImage &image, const QString &path, const QString &uri,
                           QString *error) const
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const std::optional<qint64> mtime = mtimeOf(path);
    if (!mtime)
        return fail(QStringLiteral("the file is not there"));
    // The cache's folders are the user's alone.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(m_root))
        return fail(QStringLiteral("cannot make %1").arg(m_root));
    QFile::setPermissions(m_root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir dir(m_root);
    for (const QString &part : QDir(m_root).relativeFilePath(folder).split(u'/', Qt::SkipEmptyParts)) {
        if (!dir.exists(part) && !dir.mkdir(part))
            return fail(QStringLiteral("cannot make %1").arg(dir.filePath(part)));
        QFile::setPermissions(dir.filePath(part), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir.cd(part);
    }
    QImage keyed = image;
    keyed.setText(kUriKey, uri);
    keyed.setText(kMTimeKey, QString::number(*mtime));
    keyed.setText(QStringLiteral("Software"), QStringLiteral("Harvolt Video Converter"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(keyed))
        return fail(writer.errorString());
    // Written whole beside it and renamed: a reader never sees half a thumbnail, and whatever was
    // at the path (a link, a FIFO) is replaced, never written through.
    const SafeSave::Result saved = OwnFile::write(target, buffer.data(), OwnFile::Sync::No);
    if (!saved.ok())
        return fail(saved.reason);
    return true;
}
