#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails, as file managers keep it): a
// thumbnail any program made for a file, still as new as the file, is used as it is; one made
// here is written so that any program can use it; a file that cannot be thumbnailed is noted, and
// not tried again while it is unchanged.
class ThumbnailCache
{
public:
    enum class Size { Normal, Large }; // at most 128 and 256 pixels

    // The cache below `root` ($XDG_CACHE_HOME/thumbnails by default).
    explicit ThumbnailCache(const QString &root = DefaultRoot());
    static QString DefaultRoot();
    static int Pixels(Size size) { return size == Size::Normal ? 128 : 256; }

    // The file's URI as the cache names it: file:// and the absolute path, escaped.
    static QString UriOf(const QString &path);
    // Where the thumbnail of `path` is kept.
    QString thumbnailPath(const QString &path, Size size) const;
    QString failurePath(const QString &path) const;

    // The kept thumbnail, when it names this file and the file's modification time.
    std::optional<QImage> find(const QString &path, Size size) const;
    // Keeps `image` (scaled down to the size when larger) as the file's thumbnail, written whole;
    // false, with `error` set, when it could not be.
    bool store(const QString &path, Size size, QImage image, QString *error = nullptr) const;
    // The file could not be thumbnailed, and need not be tried again while unchanged.
    bool failedBefore(const QString &path) const;
    bool storeFailure(const QString &path, QString *error = nullptr) const;

    // Pictures of a file's moments (the Trim page's strip and scrubbed frame), kept by the same
    // rules below the root, by the side they were made to fit: named for the file's URI with the
    // moment as a media fragment ("#t=12.000"), good while the file is unchanged.
    static QString MomentUri(const QString &path, double seconds);
    QString momentPath(const QString &path, double seconds, int side) const;
    std::optional<QImage> findMoment(const QString &path, double seconds, int side) const;
    bool storeMoment(const QString &path, double seconds, int side, const QImage &image, QString *error = nullptr) const;

private:
    bool write(const QString &target, const QImage &image, const QString &path, const QString &uri, QString *error) const;
    static bool current(const QImage &image, const QString &path, const QString &uri);

    QString m_root;
};
