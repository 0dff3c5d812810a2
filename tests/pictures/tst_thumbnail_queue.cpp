// A thumbnail per file: made by ffmpeg a few at a time and kept in the desktop's cache, taken from
// the cache with no ffmpeg run when it is there, and a file that gives none noted and not tried
// again.
#include "FifoWatch.h"
#include "TestEnv.h"

#include "pictures/ThumbnailQueue.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

class tst_thumbnail_queue : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip;

private slots:
    void initTestCase() { QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 2)); }

    void madeThenKept()
    {
        {
            ThumbnailQueue queue;
            QSignalSpy ready(&queue, &ThumbnailQueue::ready);
            queue.request(m_clip, 1);
            queue.request(m_clip, 1); // asked twice, made once
            QVERIFY(ready.wait(60000));
            QCOMPARE(queue.runsStarted(), 1);
            const QImage image = ready.constFirst().at(1).value<QImage>();
            QCOMPARE(image.size(), QSize(160, 120)); // smaller than the large size: kept as made
            const QString at = ready.constFirst().at(2).toString();
            QCOMPARE(at, queue.cache().thumbnailPath(m_clip, ThumbnailCache::Size::Large));
            QVERIFY(QFile::exists(at));
        }
        // The next time (another run of the program), no ffmpeg.
        ThumbnailQueue again;
        QSignalSpy ready(&again, &ThumbnailQueue::ready);
        again.request(m_clip, 1);
        QVERIFY(ready.wait(5000));
        QCOMPARE(again.runsStarted(), 0);
    }

    // A thumbnail a file manager made is used as it is, the large one or else the normal one.
    void plantedUsed_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("large") << int(ThumbnailCache::Size::Large);
        QTest::newRow("normal only") << int(ThumbnailCache::Size::Normal);
    }
    void plantedUsed()
    {
        QFETCH(int, size);
        const QString file = QDir(m_sandbox->workDir()).filePath(QStringLiteral("planted%1.mkv").arg(size));
        QVERIFY(QFile::copy(m_clip, file));
        ThumbnailQueue queue;
        QImage planted(200, 100, QImage::Format_RGB32);
        planted.fill(Qt::green);
        QVERIFY(queue.cache().store(file, ThumbnailCache::Size(size), planted));
        QSignalSpy ready(&queue, &ThumbnailQueue::ready);
        queue.request(file, 1);
        QVERIFY(ready.wait(5000));
        QCOMPARE(queue.runsStarted(), 0);
        QCOMPARE(ready.constFirst().at(1).value<QImage>().pixelColor(5, 5), QColor(Qt::green));
    }

    // A file ffmpeg makes no picture of gets its failure entry, and is not tried again.
    void failureNoted()
    {
        const QString text = QDir(m_sandbox->workDir()).filePath(QStringLiteral("notes.mp4"));
        QVERIFY(TestEnv::writeAll(text, "not a video at all"));
        {
            ThumbnailQueue queue;
            QSignalSpy failed(&queue, &ThumbnailQueue::failed);
            queue.request(text, 1);
            QVERIFY(failed.wait(60000));
            QCOMPARE(queue.runsStarted(), 1);
            QVERIFY(QFile::exists(queue.cache().failurePath(text)));
        }
        ThumbnailQueue again;
        QSignalSpy failed(&again, &ThumbnailQueue::failed);
        again.request(text, 1);
        QVERIFY(failed.wait(5000));
        QCOMPARE(again.runsStarted(), 0);
    }

    // A link or a FIFO that someone put at a thumbnail's path: the link's target is left as it
    // was, the FIFO is never opened (it would never answer), and the thumbnail is made and kept
    // in their place where it goes.
    void plantedInTheWay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("place"); // large, normal or fail
        for (const char *kind : {"link", "FIFO"}) {
            for (const char *place : {"large", "normal", "fail"})
                QTest::addRow("%s at %s", kind, place) << QString::fromLatin1(kind) << QString::fromLatin1(place);
        }
    }
    void plantedInTheWay()
    {
        QFETCH(QString, kind);
        QFETCH(QString, place);
        static int n = 0;
        const QString file = QDir(m_sandbox->workDir()).filePath(QStringLiteral("in the way %1.mkv").arg(++n));
        const bool video = place != QLatin1String("fail");
        if (video)
            QVERIFY(QFile::copy(m_clip, file));
        else
            QVERIFY(TestEnv::writeAll(file, "no video here"));
        ThumbnailQueue queue;
        const ThumbnailCache &cache = queue.cache();
        const QString at = place == QLatin1String("fail") ? cache.failurePath(file)
                                                          : cache.thumbnailPath(file, place == QLatin1String("large") ? ThumbnailCache::Size::Large
                                                                                                                      : ThumbnailCache::Size::Normal);
        QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
        const QString target = QDir(m_sandbox->workDir()).filePath(QStringLiteral("target %1").arg(n));
        const QByteArray targetBytes = "a file of the user's, not a picture\n";
        QVERIFY(TestEnv::writeAll(target, targetBytes));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const TestEnv::FileStamp before = TestEnv::stampOf(target);
        std::unique_ptr<FifoWatch> fifo;
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, at));
        } else {
            fifo = std::make_unique<FifoWatch>(at);
            QVERIFY(fifo->made());
        }

        QSignalSpy ready(&queue, &ThumbnailQueue::ready);
        QSignalSpy failed(&queue, &ThumbnailQueue::failed);
        queue.request(file, 1);
        QVERIFY((video ? ready : failed).wait(60000));
        QCOMPARE(queue.runsStarted(), 1);

        QCOMPARE(TestEnv::readAll(target), targetBytes);
        QCOMPARE(TestEnv::stampOf(target), before);
        QCOMPARE(QFileInfo(target).permissions() & 0x777, QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
        if (fifo)
            QVERIFY(!fifo->opened());
        // What was made is where it goes, a file of its own in place of what was there.
        const QString made = video ? cache.thumbnailPath(file, ThumbnailQueue::kSize) : cache.failurePath(file);
        struct stat st = {};
        QCOMPARE(::lstat(QFile::encodeName(made).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        if (video)
            QVERIFY(cache.find(file, ThumbnailQueue::kSize));
        else
            QVERIFY(cache.failedBefore(file));
    }

    // Many asked at once: never more runs than the bound at a time, every one answered.
    void bounded()
    {
        QStringList files;
        for (int i = 0; i < 12; ++i) {
            const QString file = QDir(m_sandbox->workDir()).filePath(QStringLiteral("many%1.mkv").arg(i));
            QVERIFY(QFile::copy(m_clip, file));
            files << file;
        }
        ThumbnailQueue queue;
        queue.setMaxRunning(2);
        int most = 0;
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, [&] { most = qMax(most, queue.running()); });
        sample.start(1);
        QSignalSpy ready(&queue, &ThumbnailQueue::ready);
        for (const QString &file : files)
            queue.request(file, 0.5);
        most = qMax(most, queue.running());
        QCOMPARE(queue.waiting(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 12, 120000);
        QCOMPARE(most, 2);
        QCOMPARE(queue.runsStarted(), 12);
    }
};

QTEST_GUILESS_MAIN(tst_thumbnail_queue)
#include "tst_thumbnail_queue.moc"
