// Pictures of frames: the very frame ffmpeg gives at that time, the latest request winning, runs
// held back while asked, and audio files' cover art.
#include "TestEnv.h"

#include "pictures/FrameGrabber.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

// Mean difference per channel, 0..255.
double difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The frame at `seconds` as ffmpeg decodes the whole way there (seeking on the output side).
QImage referenceFrame(const QString &clip, double seconds, const QString &png)
{
    int rc = -1;
    TestEnv::runTool(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), clip,
                      QStringLiteral("-ss"), QString::number(seconds), QStringLiteral("-frames:v"), QStringLiteral("1"), png},
                     &rc);
    return rc == 0 ? QImage(png) : QImage();
}

} // namespace

class tst_frame_grabber : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip; // 4 s of testsrc: every frame shows its own time

    QImage grab(const FrameGrabber::Request &request)
    {
        FrameGrabber grabber;
        QSignalSpy grabbed(&grabber, &FrameGrabber::grabbed);
        grabber.request(request);
        if (!grabbed.wait(60000))
            return QImage(1, 1, QImage::Format_Mono); // never what a test expects
        return grabbed.constFirst().at(1).value<QImage>();
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FrameGrabber::Request>();
        QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 4));
    }

    void sameFrameAsFfmpeg_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("start") << 0.0;
        QTest::newRow("between key frames") << 1.72;
        QTest::newRow("near the end") << 3.5;
    }
    void sameFrameAsFfmpeg()
    {
        QFETCH(double, seconds);
        const QImage image = grab({m_clip, seconds, 0});
        const QImage reference = referenceFrame(m_clip, seconds, QDir(m_sandbox->workDir()).filePath(QStringLiteral("ref.png")));
        QVERIFY(!reference.isNull());
        QCOMPARE(image.size(), reference.size());
        QVERIFY2(difference(image, reference) < 2, qPrintable(QString::number(difference(image, reference))));
        // The comparison tells frames apart: a second later is another picture.
        const QImage later = referenceFrame(m_clip, seconds + 0.4, QDir(m_sandbox->workDir()).filePath(QStringLiteral("later.png")));
        QVERIFY(difference(image, later) > 2);
    }

    void scaled()
    {
        const QImage image = grab({m_clip, 1, 64});
        QCOMPARE(image.size(), QSize(64, 48));
    }

    // Requests made while a picture is made: only the newest one's picture comes.
    void latestWins()
    {
        FrameGrabber grabber;
        QSignalSpy grabbed(&grabber, &FrameGrabber::grabbed);
        grabber.request({m_clip, 0.5, 0});
        grabber.request({m_clip, 1.7, 0});
        grabber.request({m_clip, 3.2, 0});
        QVERIFY(grabbed.wait(60000));
        QTest::qWait(200);
        QCOMPARE(grabbed.size(), 1);
        QCOMPARE(grabbed.constFirst().at(0).value<FrameGrabber::Request>().seconds, 3.2);
        QVERIFY(!grabbed.constFirst().at(1).value<QImage>().isNull());
        QCOMPARE(grabber.runsStarted(), 2);
        QVERIFY(!grabber.busy());
    }

    // Two slots, one run at a time: each gets its own latest picture.
    void twoSlots()
    {
        FrameGrabber grabber;
        QSignalSpy grabbed(&grabber, &FrameGrabber::grabbed);
        grabber.request({m_clip, 0.5, 32, 0});
        grabber.request({m_clip, 3.0, 32, 1});
        grabber.request({m_clip, 1.0, 32, 0});
        QTRY_COMPARE_WITH_TIMEOUT(grabbed.size(), 2, 60000);
        QTest::qWait(200);
        QCOMPARE(grabbed.size(), 2);
        QMap<int, double> last;
        for (const QList<QVariant> &args : grabbed)
            last.insert(args.at(0).value<FrameGrabber::Request>().slot, args.at(0).value<FrameGrabber::Request>().seconds);
        QCOMPARE(last.value(0), 1.0);
        QCOMPARE(last.value(1), 3.0);
    }

    // Held, it starts no run and takes no place of the budget: the requests wait, the newest per
    // slot, and are made once it is let go; a run going on when it is held ends as it would.
    void heldWaits_data()
    {
        QTest::addColumn<bool>("runningFirst");
        QTest::newRow("held before the requests") << false;
        QTest::newRow("held while a run goes") << true;
    }

    void heldWaits()
    {
        QFETCH(bool, runningFirst);
        RunBudget runs;
        FrameGrabber grabber(&runs);
        QSignalSpy grabbed(&grabber, &FrameGrabber::grabbed);
        if (!runningFirst)
            grabber.setHeld(true);
        grabber.request({m_clip, 0.5, 32, 0});
        if (runningFirst) {
            QVERIFY(grabber.busy());
            grabber.setHeld(true);
        }
        grabber.request({m_clip, 1.0, 32, 1});
        grabber.request({m_clip, 3.0, 32, 1});
        const int madeWhileHeld = runningFirst ? 1 : 0;
        QTRY_COMPARE_WITH_TIMEOUT(grabbed.size(), madeWhileHeld, 60000);
        QTest::qWait(200);
        QCOMPARE(grabbed.size(), madeWhileHeld);
        QCOMPARE(grabber.runsStarted(), madeWhileHeld);
        QVERIFY(grabber.held());
        QVERIFY(!grabber.busy());
        QCOMPARE(grabber.waiting(), runningFirst ? 1 : 2);
        QCOMPARE(runs.running(RunBudget::Kind::Picture), 0);
        QCOMPARE(runs.waiting(RunBudget::Kind::Picture), 0);

        grabber.setHeld(false);
        QTRY_COMPARE_WITH_TIMEOUT(grabbed.size(), 2, 60000);
        QTest::qWait(200);
        QCOMPARE(grabbed.size(), 2);
        QCOMPARE(grabber.runsStarted(), 2);
        QMap<int, double> last;
        for (const QList<QVariant> &args : grabbed) {
            last.insert(args.at(0).value<FrameGrabber::Request>().slot, args.at(0).value<FrameGrabber::Request>().seconds);
            QVERIFY(!args.at(1).value<QImage>().isNull());
        }
        QCOMPARE(last.value(0), 0.5);
        QCOMPARE(last.value(1), 3.0);
        QCOMPARE(runs.running(RunBudget::Kind::Picture), 0);
    }

    // Audio: no picture at a time, and the cover art when there is one.
    void audio()
    {
        const QString plain = QDir(m_sandbox->workDir()).filePath(QStringLiteral("plain.flac"));
        const QString covered = QDir(m_sandbox->workDir()).filePath(QStringLiteral("covered.mp3"));
        int rc = -1;
        TestEnv::runTool(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("sine=duration=2"), plain},
                         &rc);
        QCOMPARE(rc, 0);
        TestEnv::runTool(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("sine=duration=2"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                          QStringLiteral("color=c=red:s=32x32:d=1"), QStringLiteral("-map"), QStringLiteral("0:a"),
                          QStringLiteral("-map"), QStringLiteral("1:v"), QStringLiteral("-frames:v"), QStringLiteral("1"),
                          QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-c:v"), QStringLiteral("png"),
                          QStringLiteral("-disposition:v"), QStringLiteral("attached_pic"), QStringLiteral("-id3v2_version"),
                          QStringLiteral("3"), covered},
                         &rc);
        QCOMPARE(rc, 0);
        QVERIFY(grab({plain, 1, 0}).isNull());
        const QImage cover = grab({covered, -1, 0});
        QCOMPARE(cover.size(), QSize(32, 32));
        // Red, give or take the colour conversions on the way.
        QVERIFY(qRed(cover.pixel(5, 5)) > 240 && qGreen(cover.pixel(5, 5)) < 20);
    }
};

QTEST_GUILESS_MAIN(tst_frame_grabber)
#include "tst_frame_grabber.moc"
