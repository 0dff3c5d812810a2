// The shared thumbnail cache as file managers keep it: names, keys, sizes, permissions, and
// thumbnails of other programs used as they are.
#include "TestEnv.h"

#include "core/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

namespace {

// Gives only the permission bits, with the file type masked off. A path that cannot be read gives
// 0, so a missing file fails the comparisons with 0600 and 0700 below.
mode_t modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// The md5 of the URI as coreutils computes it, not as the program does.
QString md5sumOf(const QString &text)
{
    // With no file argument md5sum hashes its standard input, so the text goes in as UTF-8 bytes
    // with no newline added, which would change the sum.
    QProcess p;
    p.start(QStringLiteral("md5sum"));
    p.waitForStarted();
    p.write(text.toUtf8());
    // md5sum prints nothing until its input ends. Without this close the wait below would run into
    // its timeout and the result would be empty.
    p.closeWriteChannel();
    p.waitForFinished();
    // The output is the sum, two spaces and a dash for standard input; the part before the first
    // space is the bare sum.
    return QString::fromLatin1(p.readAllStandardOutput()).section(u' ', 0, 0);
}

// Sets access and modification time to the same whole second, so that a test knows exactly which
// number the cache has to store or compare.
void setMTime(const QString &path, qint64 seconds)
{
    struct utimbuf times = {seconds, seconds};
    ::utime(QFile::encodeName(path).constData(), &times);
}

} // namespace

// Each test builds its own sandbox and a cache on top of it, so no thumbnail or failure mark
// passes from one test to the next.
class tst_thumbnail_cache : public QObject
{
    Q_OBJECT

private slots:
    void uri_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "clip.mkv" << "clip.mkv";
        // Escapes are per UTF-8 byte, so the one accented letter becomes the two escapes %C3%A9.
        QTest::newRow("space and accent") << "a b\u00e9.mkv" << "a%20b%C3%A9.mkv";
        // A percent sign already in the name is escaped too: 50%#1 becomes 50%25%231. Left alone,
        // it would read as the start of an escape.
        QTest::newRow("percent and hash") << "50%#1.mp4" << "50%25%231.mp4";
    }
    void uri()
    {
        QFETCH(QString, name);
        QFETCH(QString, escaped);
        TestEnv::Sandbox sandbox;
        const QString path = QDir(sandbox.workDir()).filePath(name);
        // The folder is escaped here with the slash exempt, so the separators stay, while the file
        // name's escaped form comes written out by hand from the table.
        QCOMPARE(ThumbnailCache::UriOf(path), QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(sandbox.workDir(), "/")) + u'/' + escaped);
    }

    // Written where and as any reader of the cache looks for it.
    void stored_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QSize>("made");
        QTest::addColumn<QSize>("kept");
        // The longer side is brought to the limit and the shape kept: 640x360 against 128 is a
        // factor of 0.2, giving 128x72. The next row is limited by its height, 600 to 256, and the
        // last one is already small enough and is not enlarged.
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
        // The expected name is put together from the folder in the table and the independent sum,
        // so an error in the cache's own hashing cannot hide in both sides of the comparison.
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
        // In the file the chunk type is followed directly by the keyword, then a zero byte, then
        // the value. The zero is added separately because a plain C string would end at it; 16 is
        // the length of the type and keyword together.
        QVERIFY(bytes.contains(QByteArray("tEXtThumb::MTime", 16) + '\0' + "1700000000"));
        const QImage read = QImageReader(expected).read();
        QCOMPARE(read.size(), kept);
        QCOMPARE(read.text(QStringLiteral("Thumb::URI")), uri);
        QCOMPARE(read.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1700000000"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(expected).absolutePath()).entryList(QDir::Files).size(), 1);
        // The cache must accept its own work: the file's time is unchanged since the store, so the
        // lookup succeeds.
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
        // Nothing has been stored in this sandbox yet, so the test makes the size folder itself
        // before saving into it.
        QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
        QImage planted(128, 96, QImage::Format_RGB32);
        planted.fill(Qt::blue);
        // Both keys are set as image texts, which Qt's PNG writer saves with the picture. The two
        // refusals below change one key's match at a time.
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
        // The time key was brought up to date just before, so the foreign URI is the only reason
        // left to refuse this thumbnail.
        planted.setText(QStringLiteral("Thumb::URI"), QStringLiteral("file:///elsewhere.mp4"));
        QVERIFY(planted.save(at, "png"));
        QVERIFY(!cache.find(file, ThumbnailCache::Size::Normal));
    }

    // A file that could not be thumbnailed is not tried again while unchanged.
    void failure()
    {
        TestEnv::Sandbox sandbox;
        const QString file = QDir(sandbox.workDir()).filePath(QStringLiteral("broken.mkv"));
        QVERIFY(TestEnv::writeAll(file, "x"));
        setMTime(file, 1500000000);
        const ThumbnailCache cache;
        // Asked before anything is recorded, to show that the later yes comes from the stored
        // failure and not from the file's content.
        QVERIFY(!cache.failedBefore(file));
        QVERIFY(cache.storeFailure(file));
        QVERIFY(cache.failurePath(file).startsWith(sandbox.cacheDir() + QStringLiteral("/thumbnails/fail/harvolt-video-converter/")));
        QCOMPARE(modeOf(cache.failurePath(file)), mode_t(0600));
        QVERIFY(cache.failedBefore(file));
        setMTime(file, 1500000009);
        // The failure record is still on disk; the new modification time alone makes it stop
        // counting, so a repaired file gets another try.
        QVERIFY(!cache.failedBefore(file));
    }
};

// QImage works without a window system, so a core application is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(tst_thumbnail_cache)
#include "tst_thumbnail_cache.moc"
