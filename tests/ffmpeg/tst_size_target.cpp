/*
 * Checks how a wanted file size is turned into bitrates, and how a rate is lowered after an output
 * came out too big. Probe text is built in ffmpeg's own layout and parsed by the real reader, so
 * the planner gets what it would get from a probed file. Each planning row gives a command, a
 * target, a length and such a probe, and states the exact rates, container overhead and least
 * feasible size expected. The expected figures depend on one another: a change to the overhead or
 * to the share aimed at moves nearly all of them.
 */
#include "ffmpeg/SizeTarget.h"

#include <QtTest>

using namespace SizeTarget;

namespace {

// Splits a command at its spaces, with no regard for quotes, so the rows' commands can't hold an
// argument that contains a space.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

// A probe of a 25 fps video with the given audio streams' lines.
ProbeInfo probeWith(const QStringList &audioLines, const QString &video = QStringLiteral("h264, yuv420p, 1280x720, 25 fps, 25 tbr"))
{
    QString text = QStringLiteral("Input #0, matroska,webm, from 'in.mkv':\n  Duration: 00:01:00.00, start: 0.000000, bitrate: 3000 kb/s\n");
    // An empty video text leaves the line out altogether, which gives an input of sound alone.
    if (!video.isEmpty())
        text += QStringLiteral("  Stream #0:0: Video: ") + video + u'\n';
    // Audio is numbered from 1 even when there is no video line, so such an input has no stream
    // 0:0.
    int index = 1;
    for (const QString &line : audioLines)
        text += QStringLiteral("  Stream #0:%1: Audio: ").arg(index++) + line + u'\n';
    return ParseProbe(text);
}

} // namespace

// Needed for the refusal to be a column of its own type, which QTEST then compares directly.
Q_DECLARE_METATYPE(Budget::Refusal)

class tst_size_target : public QObject
{
    Q_OBJECT
private slots:
    void plan_data();
    void plan();
    void inputHasVideo_data();
    void inputHasVideo();
    void lowerRate_data();
    void lowerRate();
};

// Every row but the one without a length lasts 60 s, so a rate in bits per second times 7.5 is its
// share in bytes. Rates for video are rounded down to whole kb/s.
void tst_size_target::plan_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<ProbeInfo>("probe");
    QTest::addColumn<Budget::Refusal>("refusal");
    QTest::addColumn<bool>("audioOnly");
    QTest::addColumn<qint64>("videoBitrate");
    QTest::addColumn<qint64>("audioBitrate");
    QTest::addColumn<qint64>("overhead");
    QTest::addColumn<qint64>("least");

    using R = Budget::Refusal;
    const ProbeInfo stereo = probeWith({QStringLiteral("aac (LC), 48000 Hz, stereo, fltp, 128 kb/s")});
    // The line has no rate at its end, as when ffmpeg prints none for a stream.
    const ProbeInfo unprinted = probeWith({QStringLiteral("aac (LC), 48000 Hz, stereo, fltp (default)")});
    const ProbeInfo two = probeWith({QStringLiteral("ac3, 48000 Hz, 5.1(side), fltp, 384 kb/s"),
                                     QStringLiteral("aac (LC), 48000 Hz, stereo, fltp, 127 kb/s")});
    const ProbeInfo silent = probeWith({});
    const ProbeInfo sound = probeWith({QStringLiteral("mp3, 44100 Hz, stereo, fltp, 320 kb/s")}, QString());

    // 25 MB over a minute: 0.97 of it, less mp4's 2 KB and 12 bytes for each of 25 + 47 packets a
    // second, less 160 kb/s of audio, leaves 3066 kb/s.
    QTest::newRow("x264 mp4, its own audio rate")
        << words("ffmpeg -i in.mkv -c:v libx264 -crf 23 -c:a aac -b:a 160k out.mp4") << qint64(25000000) << 60.0 << stereo
        << R::None << false << qint64(3066000) << qint64(160000) << qint64(53888) << qint64(0);
    // The copied stream's 128 kb/s is 960,000 bytes. Matroska's overhead is 2048 + 9 * 72 * 60 =
    // 40,928, 9 bytes a packet against mp4's 12. (24,250,000 - 960,000 - 40,928) / 7.5 is
    // 3,099,876, rounded down to 3,099,000.
    QTest::newRow("audio copied at the input's rate")
        << words("ffmpeg -i in.mkv -c:v libx264 -c:a copy out.mkv") << qint64(25000000) << 60.0 << stereo
        << R::None << false << qint64(3099000) << qint64(128000) << qint64(40928) << qint64(0);
    // -map 0 takes both streams, so their rates add up, 384 + 127 = 511 kb/s, and the second one's
    // packets count as well: 2048 + 9 * (25 + 47 + 47) * 60 = 66,308.
    QTest::newRow("every audio stream copied")
        << words("ffmpeg -i in.mkv -map 0 -c:v libx264 -c:a copy out.mkv") << qint64(25000000) << 60.0 << two
        << R::None << false << qint64(2713000) << qint64(511000) << qint64(66308) << qint64(0);
    // With no rate to go by, 192 kb/s is assumed for the copied stream.
    QTest::newRow("a copied rate nobody printed")
        << words("ffmpeg -i in.mkv -c:v libx264 -c:a copy out.mkv") << qint64(25000000) << 60.0 << unprinted
        << R::None << false << qint64(3035000) << qint64(192000) << qint64(40928) << qint64(0);
    // The command names no audio encoder, so the one that goes with the output's extension sets
    // the rate reckoned with, here 112 kb/s.
    QTest::newRow("Matroska's usual audio, Vorbis")
        << words("ffmpeg -i in.mkv -c:v libx264 out.mkv") << qint64(25000000) << 60.0 << stereo
        << R::None << false << qint64(3115000) << qint64(112000) << qint64(40928) << qint64(0);
    // A quality level has no fixed rate, so level 2 is reckoned as 190 kb/s.
    QTest::newRow("LAME's VBR level beside the video")
        << words("ffmpeg -i in.mkv -c:v mpeg4 -c:a libmp3lame -q:a 2 out.avi") << qint64(25000000) << 60.0 << stereo
        << R::None << false << qint64(3028000) << qint64(190000) << qint64(108768) << qint64(0);
    // The input has sound but -an drops it: no audio rate, and only the video's packets in the
    // overhead, 2048 + 9 * 25 * 60 = 15,548.
    QTest::newRow("no audio") << words("ffmpeg -i in.mkv -an -c:v libvpx-vp9 out.webm") << qint64(25000000) << 60.0 << stereo
                              << R::None << false << qint64(3231000) << qint64(0) << qint64(15548) << qint64(0);
    QTest::newRow("an input without sound") << words("ffmpeg -i in.mkv -c:v libx264 out.mp4") << qint64(25000000) << 60.0 << silent
                                            << R::None << false << qint64(3230000) << qint64(0) << qint64(20048) << qint64(0);
    QTest::newRow("TS's headers are a share") << words("ffmpeg -i in.mkv -c:v libx264 -c:a aac -b:a 128k out.ts") << qint64(25000000)
                                              << 60.0 << stereo << R::None << false << qint64(2993000) << qint64(128000)
                                              << qint64(841012) << qint64(0);
    // 5 MB over a minute as MP3 alone: 646 kb/s, more than LAME's most.
    QTest::newRow("sound alone: MP3 at its most") << words("ffmpeg -i in.mkv -vn -c:a libmp3lame -q:a 2 out.mp3") << qint64(5000000)
                                                  << 60.0 << stereo << R::None << true << qint64(0) << qint64(320000)
                                                  << qint64(1024) << qint64(0);
    // (1,300,000 * 0.97 - 1024) / 7.5 is about 168 kb/s, which goes down to the next rate MP3
    // knows, 160.
    QTest::newRow("sound alone: MP3 at a standard rate") << words("ffmpeg -i in.mkv -vn -c:a libmp3lame out.mp3") << qint64(1300000)
                                                         << 60.0 << stereo << R::None << true << qint64(0) << qint64(160000)
                                                         << qint64(1024) << qint64(0);
    // With no video the audio gets the whole budget, and the command's own 256k does not count:
    // (970,000 - 35,888) / 7.5 = 124,548, rounded down to 124 kb/s.
    QTest::newRow("sound alone: AAC") << words("ffmpeg -i in.mp3 -c:a aac -b:a 256k out.m4a") << qint64(1000000) << 60.0 << sound
                                      << R::None << true << qint64(0) << qint64(124000) << qint64(35888) << qint64(0);
    // After the container only 2,912 bytes remain. The least size is what would hold 8 kb/s of
    // audio, 60,000 bytes: (35,888 + 60,000) / 0.97, rounded up, is 98,854.
    QTest::newRow("sound alone: too small") << words("ffmpeg -i in.mp3 -c:a aac out.m4a") << qint64(40000) << 60.0 << sound
                                            << R::TooSmall << true << qint64(0) << qint64(0) << qint64(35888) << qint64(98854);
    // The audio alone is 1,200,000 bytes against 970,000 to spend. The least size leaves the video
    // 16 kb/s, 120,000 bytes: (1,200,000 + 53,888 + 120,000) / 0.97, rounded up, is 1,416,380.
    QTest::newRow("too small for the audio") << words("ffmpeg -i in.mkv -c:v libx264 -c:a aac -b:a 160k out.mp4") << qint64(1000000)
                                             << 60.0 << stereo << R::TooSmall << false << qint64(0) << qint64(160000)
                                             << qint64(53888) << qint64(1416380);
    // A length of zero would be a divisor, so it is refused before any figure is worked out and
    // all of them stay 0.
    QTest::newRow("no length") << words("ffmpeg -i in.mkv -c:v libx264 out.mp4") << qint64(1000000) << 0.0 << stereo
                               << R::NoLength << false << qint64(0) << qint64(0) << qint64(0) << qint64(0);
}

void tst_size_target::plan()
{
    QFETCH(QStringList, args);
    QFETCH(qint64, target);
    QFETCH(double, seconds);
    QFETCH(ProbeInfo, probe);
    const Budget b = Plan({args, target, seconds, probe});
    QTEST(b.refusal, "refusal");
    QTEST(b.audioOnly, "audioOnly");
    QTEST(b.videoBitrate, "videoBitrate");
    QTEST(b.audioBitrate, "audioBitrate");
    QTEST(b.overheadBytes, "overhead");
    QTEST(b.leastBytes, "least");
    // A refused budget has no rates that add up to its aim, so the sums below apply to accepted
    // ones only.
    if (b.refused())
        return;
    // What it plans comes to the aim, less the whole kb/s rounded off.
    const double planned = double(b.videoBitrate) * seconds / 8 + double(b.audioBytes) + double(b.overheadBytes);
    // The one byte spare covers fractions lost when the shares were turned into whole bytes.
    QVERIFY2(planned <= double(b.aimBytes) + 1, qPrintable(QString::number(planned)));
    // The lower bound catches a plan that wastes the budget. MP3 is left out because its fixed
    // rates can fall well short: 160 kb/s where 168 would fit is under 96% of the aim.
    if (!(b.audioOnly && b.audioBitrate >= 320000) && args.constLast() != QLatin1String("out.mp3"))
        QVERIFY2(planned >= double(b.aimBytes) * 0.99, qPrintable(QString::number(planned)));
}

void tst_size_target::inputHasVideo_data()
{
    QTest::addColumn<QString>("video"); // the video stream's line; empty: none
    QTest::addColumn<bool>("has");
    QTest::newRow("a video") << "h264, yuv420p, 1280x720, 25 fps, 25 tbr" << true;
    // A cover picture is listed as a video stream too. The "(attached pic)" mark tells it apart,
    // and it must not count as video.
    QTest::newRow("cover art") << "mjpeg (Baseline), yuvj420p(pc), 500x500 [SAR 1:1 DAR 1:1], 90k tbr, 90k tbn (attached pic)" << false;
    QTest::newRow("sound alone") << "" << false;
}

void tst_size_target::inputHasVideo()
{
    QFETCH(QString, video);
    QTEST(InputHasVideo(probeWith({QStringLiteral("mp3, 44100 Hz, stereo, fltp, 320 kb/s")}, video)), "has");
    // An empty probe counts as having video, so an input not probed yet isn't taken for sound
    // alone.
    QVERIFY(InputHasVideo(ProbeInfo())); // nothing probed
}

// The expected rates come from aiming at 95% of the target and scaling by what the first run
// really used. For 5% over: 23,750,000 less 1,250,000 of audio and container leaves 22,500,000,
// while the video took 25,000,000, so 3000 kb/s * 0.9 = 2700.
void tst_size_target::lowerRate_data()
{
    QTest::addColumn<qint64>("output");
    QTest::addColumn<bool>("audioOnly");
    QTest::addColumn<qint64>("lower"); // 0: none would fit
    // A minute's budget of 3000 kb/s of video, 1.2 MB of audio and 50 KB of container for 25 MB.
    QTest::newRow("5% over") << qint64(26250000) << false << qint64(2700000);
    // Only 100 bytes too many, yet the rate falls by about 5%: 22,500,000 / 23,750,100 of 3000
    // kb/s, rounded down.
    QTest::newRow("just over: aimed lower than the first") << qint64(25000100) << false << qint64(2842000);
    QTest::newRow("far over: scaled") << qint64(50000000) << false << qint64(1384000);
    // The output is no bigger than the audio and container together, so there are no video bytes
    // to scale by and the answer is 0.
    QTest::newRow("the audio alone is over") << qint64(1250000) << false << qint64(0);
    // 110.5 kb/s would fit: LAME's standard rate under it.
    QTest::newRow("sound alone") << qint64(1100000) << true << qint64(96000);
}

void tst_size_target::lowerRate()
{
    QFETCH(qint64, output);
    QFETCH(bool, audioOnly);
    // The budget is filled in by hand and not taken from Plan, so these cases don't move when the
    // planning does. Its fields have to agree with each other: 160,000 * 60 / 8 = 1,200,000 bytes
    // of audio, and 128,000 gives 960,000.
    Budget b;
    b.audioOnly = audioOnly;
    b.videoBitrate = audioOnly ? 0 : 3000000;
    b.audioBitrate = audioOnly ? 128000 : 160000;
    b.audioBytes = audioOnly ? 960000 : 1200000;
    b.overheadBytes = audioOnly ? 1024 : 50000;
    // The encoder's name decides the rounding: with LAME the lowered rate has to be one of MP3's
    // standard ones.
    b.audioEncoder = audioOnly ? QStringLiteral("libmp3lame") : QStringLiteral("aac");
    const qint64 target = audioOnly ? 1000000 : 25000000;
    QTEST(LowerRate(b, output, target, 60), "lower");
}

QTEST_GUILESS_MAIN(tst_size_target)
#include "tst_size_target.moc"
