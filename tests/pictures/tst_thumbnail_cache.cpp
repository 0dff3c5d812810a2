// The shared thumbnail cache as file managers keep it: names, keys, sizes, permissions, and
// thumbnails of other programs used as they are.
#include "TestEnv.h"

#include "core/NameAliases.h"
#include "pictures/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The md5 of the URI as coreutils computes it, not as the program does.
QString md5sumOf(const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("md5sum"));
    p.waitForStarted();
    p.write(text.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished();
    return QString::fromLatin1(p.readAllStandardOutput()).section(u' ', 0, 0);
}

void setMTime(const QString &path, qint64 seconds)
{
    struct utimbuf times = {seconds, seconds};
    ::utime(QFile::encodeName(path).constData(), &times);
}

} // namespace

class tst_thumbnail_cache : public QObject
{
    Q_OBJECT

private slots:
    void uri_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "clip.mkv" << "clip.mkv";
        QTest::newRow("space and accent") << "a b\u00e9.mkv" << "a%20b%C3%A9.mkv";
        QTest::newRow("percent and hash") << "50%#1.mp4" << "50%25%231.mp4";
    }
    void uri()
    {
        QFETCH(QString, name);
        QFETCH(QString, escaped);
        TestEnv::Sandbox sandbox;
        const QString path = QDir(sandbox.workDir()).filePath(name);
        QCOMPARE(ThumbnailCache::UriOf(path), QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(sandbox.workDir(), "/")) + u'/' + escaped);
    }

    void uriOfNameNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("latin-1 accent") << QByteArray("caf\xe9.mkv") << "caf%E9.mkv";
        QTest::newRow("space, hash and a stray byte") << QByteArray("a b#\xff.mp4") << "a%20b%23%FF.mp4";
        QTest::newRow("latin-1 beside UTF-8") << QByteArray("\xc3\xa9t\xe9.webm") << "%C3%A9t%E9.webm";
        QTest::newRow("what a path keeps as it is") << QByteArray("[x]!$&'()*+,;=:@~\xe9.ts") << "[x]!$&'()*+,;=:@~%E9.ts";
    }
    // A name that is not UTF-8 is opened through a link of the program's, but its thumbnail is
    // filed under the file's own name, where a file manager looks, and not under the link's.
    void uriOfNameNotUtf8()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, escaped);
        TestEnv::Sandbox sandbox;
        const QByteArray raw = QFile::encodeName(sandbox.workDir()) + '/' + name;
        {
            QFile file;
            const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(file.write("x"), qint64(1));
        }
        NameAliases aliases;
        QString error;
        const QString alias = aliases.aliasFor(raw, &error);
        QVERIFY2(!alias.isEmpty(), qPrintable(error));
        const QString uri = QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(sandbox.workDir(), "/")) + u'/' + escaped;
        QCOMPARE(ThumbnailCache::UriOf(alias), uri);
        const ThumbnailCache cache;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY2(cache.store(alias, ThumbnailCache::Size::Large, image, &error), qPrintable(error));
        const QString kept = sandbox.cacheDir() + QStringLiteral("/thumbnails/large/") + md5sumOf(uri) + QStringLiteral(".png");
        QCOMPARE(QDir(sandbox.cacheDir() + QStringLiteral("/thumbnails/large")).entryList(QDir::Files), QStringList{QFileInfo(kept).fileName()});
        QCOMPARE(QImageReader(kept).read().text(QStringLiteral("Thumb::URI")), uri);
        QVERIFY(cache.find(alias, ThumbnailCache::Size::Large));
        // A link of anyone else's is a file of its own to a file manager.
        const QString other = sandbox.workDir() + QStringLiteral("/other.mkv");
        QVERIFY(QFile::link(alias, other));
        QCOMPARE(ThumbnailCache::UriOf(other), QString::fromLatin1(QUrl::fromLocalFile(other).toEncoded()));
    }

    // Written where and as any reader of the cache looks for it.
    void stored_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QSize>("made");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("normal, scaled down") << int(ThumbnailCache::Size::Normal) << "normal" << QSize(640, 360) << QSize(128, 72);
        QTest::newRow("large, scaled down") << int(ThumbnailCache::Size::Large) << "large" << QSize(300, 600) << QSize(128, 256);
        QTest::newRow("small enough") << int(ThumbnailCache::Size::Large) << "large" << QSize(100, 50) << QSize(100, 50);
    }
    void stored()
    {
        QFETCH(int, size);
        QFETCH(QString, folder);
        QFETCH(QSize, made);
        QFETCH(QSize, kept);
        TestEnv::Sandbox sandbox;
        const QString file = QDir(sandbox.workDir()).filePath(QStringLiteral("my clip.mkv"));
        QVERIFY(TestEnv::writeAll(file, "x"));
        setMTime(file, 1700000000);
        const ThumbnailCache cache;
        QCOMPARE(ThumbnailCache::DefaultRoot(), sandbox.cacheDir() + QStringLiteral("/thumbnails"));
        QImage image(made, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString error;
        QVERIFY2(cache.store(file, ThumbnailCache::Size(size), image, &error), qPrintable(error));

        const QString uri = ThumbnailCache::UriOf(file);
        const QString expected = sandbox.cacheDir() + QStringLiteral("/thumbnails/") + folder + u'/' + md5sumOf(uri) + QStringLiteral(".png");
        QCOMPARE(cache.thumbnailPath(file, ThumbnailCache::Size(size)), expected);
        QVERIFY(QFile::exists(expected));
        QCOMPARE(modeOf(expected), mode_t(0600));
        QCOMPARE(modeOf(sandbox.cacheDir() + QStringLiteral("/thumbnails")), mode_t(0700));
        QCOMPARE(modeOf(sandbox.cacheDir() + QStringLiteral("/thumbnails/") + folder), mode_t(0700));
        // The keys are PNG text chunks (compressed when long, as libpng readers all take them).
        const QByteArray bytes = TestEnv::readAll(expected);
        QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
        QVERIFY(bytes.contains("tEXtThumb::URI") || bytes.contains("zTXtThumb::URI"));
        QVERIFY(bytes.contains(QByteArray("tEXtThumb::MTime", 16) + '\0' + "1700000000"));
        const QImage read = QImageReader(expected).read();
        QCOMPARE(read.size(), kept);
        QCOMPARE(read.text(QStringLiteral("Thumb::URI")), uri);
        QCOMPARE(read.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1700000000"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(expected).absolutePath()).entryList(QDir::Files).size(), 1);
        QVERIFY(cache.find(file, ThumbnailCache::Size(size)));
    }

    // A thumbnail another program made is used while it names the file's modification time.
    void planted()
    {
        TestEnv::Sandbox sandbox;
        const QString file = QDir(sandbox.workDir()).filePath(QStringLiteral("clip.mp4"));
        QVERIFY(TestEnv::writeAll(file, "x"));
        setMTime(file, 1600000000);
        const ThumbnailCache cache;
        const QString at = cache.thumbnailPath(file, ThumbnailCache::Size::Normal);
        QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
        QImage planted(128, 96, QImage::Format_RGB32);
        planted.fill(Qt::blue);
        planted.setText(QStringLiteral("Thumb::URI"), ThumbnailCache::UriOf(file));
        planted.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1600000000"));
        QVERIFY(planted.save(at, "png"));
        const std::optional<QImage> found = cache.find(file, ThumbnailCache::Size::Normal);
        QVERIFY(found);
        QCOMPARE(found->pixelColor(10, 10), QColor(Qt::blue));
        // The file changed since: the thumbnail is old.
        setMTime(file, 1600000001);
        QVERIFY(!cache.find(file, ThumbnailCache::Size::Normal));
        // Another file's thumbnail under this name is not this one's.
        planted.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1600000001"));
        planted.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///elsewhere.mp4"));
        QVERIFY(planted.save(at, "png"));
        QVERIFY(!cache.find(file, ThumbnailCache::Size::Normal));
    }

    // A moment's picture is kept by the same rules: named for the file and the moment, good while
    // the file is unchanged; a link or a FIFO at its name is replaced, never read or written through.
    void moments_data()
    {
        QTest::addColumn<QString>("planted"); // what is at the picture's name first
        QTest::newRow("nothing") << QString();
        QTest::newRow("a link to another file") << QStringLiteral("link");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
    }
    void moments()
    {
        QFETCH(QString, planted);
        TestEnv::Sandbox sandbox;
        const QString file = QDir(sandbox.workDir()).filePath(QStringLiteral("clip #1.mkv"));
        QVERIFY(TestEnv::writeAll(file, "x"));
        setMTime(file, 1700000000);
        const ThumbnailCache cache(sandbox.cacheDir() + QStringLiteral("/harvolt/frames"));
        const QString uri = ThumbnailCache::MomentUri(file, 12);
        QCOMPARE(uri, ThumbnailCache::UriOf(file) + QStringLiteral("#t=12.000"));
        const QString at = cache.momentPath(file, 12, 96);
        QCOMPARE(at, sandbox.cacheDir() + QStringLiteral("/harvolt/frames/96/") + md5sumOf(uri) + QStringLiteral(".png"));
        QVERIFY(cache.momentPath(file, 13, 96) != at);
        QVERIFY(cache.momentPath(file, 12, 224) != at);
        const QString victim = QDir(sandbox.workDir()).filePath(QStringLiteral("victim.png"));
        QImage other(8, 8, QImage::Format_RGB32);
        other.fill(Qt::blue);
        other.setText(QStringLiteral("Thumb::URI"), uri);
        other.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1700000000"));
        QVERIFY(other.save(victim, "png"));
        const QByteArray victimBytes = TestEnv::readAll(victim);
        QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
        if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(victim, at));
        if (planted == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        // Not followed, not waited on.
        QVERIFY(!cache.findMoment(file, 12, 96));

        QImage image(96, 54, QImage::Format_RGB32);
        image.fill(Qt::red);
        QString error;
        QVERIFY2(cache.storeMoment(file, 12, 96, image, &error), qPrintable(error));
        QVERIFY(!QFileInfo(at).isSymLink());
        QVERIFY(QFileInfo(at).isFile());
        QCOMPARE(modeOf(at), mode_t(0600));
        QCOMPARE(TestEnv::readAll(victim), victimBytes);
        const std::optional<QImage> found = cache.findMoment(file, 12, 96);
        QVERIFY(found);
        QCOMPARE(found->pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(!cache.findMoment(file, 13, 96));
        // The file changed since: the picture is old.
        setMTime(file, 1700000001);
        QVERIFY(!cache.findMoment(file, 12, 96));
    }

    // A file that could not be thumbnailed is not tried again while unchanged.
    void failure()
    {
        TestEnv::Sandbox sandbox;
        const QString file = QDir(sandbox.workDir()).filePath(QStringLiteral("broken.mkv"));
        QVERIFY(TestEnv::writeAll(file, "x"));
        setMTime(file, 1500000000);
        const ThumbnailCache cache;
        QVERIFY(!cache.failedBefore(file));
        QVERIFY(cache.storeFailure(file));
        QVERIFY(cache.failurePath(file).startsWith(sandbox.cacheDir() + QStringLiteral("/thumbnails/fail/harvolt-video-converter/")));
        QCOMPARE(modeOf(cache.failurePath(file)), mode_t(0600));
        QVERIFY(cache.failedBefore(file));
        setMTime(file, 1500000009);
        QVERIFY(!cache.failedBefore(file));
    }
};

QTEST_GUILESS_MAIN(tst_thumbnail_cache)
#include "tst_thumbnail_cache.moc"
