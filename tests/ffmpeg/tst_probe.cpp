/*
 * Checks what ParseProbe reads out of the text ffmpeg prints about an input, and what other code
 * then makes of the result. Table functions pair a text, either written here or recorded from
 * ffmpeg 4.1 and 5.1, with the expected fields, and the matching test parses it and compares.
 * Other tests cut the text into chunks, switch the locale, probe a freshly made clip, and feed a
 * ConversionJob through its callbacks. The tests run under the C locale set at the start, so one
 * that changes it has to put it back.
 */
#include "ffmpeg/CommandBuilder.h"
#include "ffmpeg/ProbeParser.h"

#include "TestEnv.h"
#include "TestJobContext.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// The three bitrates differ on purpose of the checks: 5120 belongs to the whole file, 1200 to the
// video and 128 to the audio, so a mix-up shows. The length has a fraction, 83.45 seconds, to tell
// the whole seconds from the exact length.
const QString kWorkedExample = QStringLiteral(
    "ffmpeg version 5.1.4 Copyright (c) 2000-2023 the FFmpeg developers\n"
    "Input #0, avi, from 'beach.avi':\n"
    "  Duration: 00:01:23.45, start: 0.000000, bitrate: 5120 kb/s\n"
    "    Stream #0:0: Video: mpeg4 (Simple Profile), yuv420p, 640x480, 1200 kb/s, 29.97 fps, 29.97 tbr\n"
    "    Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp, 128 kb/s\n"
    "At least one output file must be specified\n");

// The description is what follows "Video:" or "Audio:" up to the end of the line, with the spaces
// taken out.
const QString kWorkedVideo = QStringLiteral("mpeg4(SimpleProfile),yuv420p,640x480,1200kb/s,29.97fps,29.97tbr");
const QString kWorkedAudio = QStringLiteral("aac(LC),48000Hz,stereo,fltp,128kb/s");

// Every field in one text, so that two parses compare in one go.
QString describe(const ProbeInfo &p)
{
    // Seventeen significant digits tell any two different doubles apart, so a frame rate that is
    // off in its last bit still changes the text.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(p.FReadableInputDuration)
        .arg(p.FInputDuration)
        .arg(p.FReadableVideoCodec, p.FReadableAudioCodec)
        .arg(p.FBitrate)
        .arg(p.Ffps, 0, 'g', 17)
        .arg(p.FFramesCount)
        .arg(p.FBits)
        .arg(p.noOutput)
        .arg(p.noSuchFile);
}

// A recorded run's output, as the job would have joined its chunks.
QString recorded(const QString &path)
{
    // A file that cannot be opened gives an empty text, which ParseProbe would report as "no
    // output". recordedProbe() and ffmpegVersion() therefore check for an empty text before they
    // parse.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Stands for a probe result from before. Its two figures are ones that no row computes, so finding
// 7 or 11 after parsing proves that the old value was kept and not worked out anew.
ProbeInfo earlier()
{
    ProbeInfo p;
    p.FFramesCount = 7;
    p.FBits = 11;
    return p;
}

} // namespace

class tst_probe : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this once before the tests, so the results do not hang on the language settings of
    // the computer.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void parse_data();
    void parse();
    void recordedProbe_data();
    void recordedProbe();
    void streamBitrates_data();
    void streamBitrates();
    void chunkBoundariesDoNotMatter();
    void commaLocaleStillReadsPoint();
    void realProbe();
    void fractionOfTheLength_data();
    void fractionOfTheLength();
    void coverArt_data();
    void coverArt();
    void probeEndsThroughInfoOnEnd();
    void ffmpegVersion_data();
    void ffmpegVersion();
};

// The derived figures use whole seconds. In the worked example 83 * 29.97 = 2487.51 is rounded to
// 2488 frames, and 5120 * 83 = 424960 is the size in kilobits.
void tst_probe::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readableDuration");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<qint64>("bitrate");
    QTest::addColumn<double>("fps");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<qint64>("bits");
    QTest::addColumn<bool>("noOutput");
    QTest::addColumn<bool>("noSuchFile");

    const qint64 max64 = std::numeric_limits<qint64>::max();
    // Earlier FFramesCount 7 and FBits 11 stay when they cannot be computed.
    QTest::newRow("worked example") << kWorkedExample << "00:01:23" << 83.0 << kWorkedVideo << kWorkedAudio
                                    << qint64(5120) << 29.97 << qint64(2488) << qint64(5120 * 83) << false << false;
    // The same text with Windows line ends must give the same fields; a carriage return left at
    // the end of a stream line would show up in the codec description.
    QString crlf = kWorkedExample;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QTest::newRow("CR LF lines") << crlf << "00:01:23" << 83.0 << kWorkedVideo << kWorkedAudio << qint64(5120)
                                 << 29.97 << qint64(2488) << qint64(5120 * 83) << false << false;
    // The length is cut, not rounded: 9.99 seconds read as 9. The video line has no kb/s figure,
    // so its 25 fps is not taken into Ffps, and without a rate or a bitrate neither product can be
    // computed.
    QTest::newRow("N/A bitrate, no stream bitrate")
        << QStringLiteral("  Duration: 00:00:09.99, start: 0.000000, bitrate: N/A\n"
                          "    Stream #0:0: Video: h264 (High), yuv420p, 1280x720, 25 fps, 25 tbr\n")
        << "00:00:09" << 9.0 << "h264(High),yuv420p,1280x720,25fps,25tbr" << "?" << qint64(0) << 0.0 << qint64(7)
        << qint64(11) << false << false;
    // An N/A on the Duration line does not end the search: the next "bitrate:" with a number is
    // used, here 128, and 128 * 10 = 1280.
    QTest::newRow("later line has the bitrate")
        << QStringLiteral("  Duration: 00:00:10.00, start: 0.000000, bitrate: N/A\n"
                          "    Stream #0:0: Audio: mp3, 44100 Hz, stereo, fltp, bitrate: 128 kb/s\n")
        << "00:00:10" << 10.0 << "?" << "mp3,44100Hz,stereo,fltp,bitrate:128kb/s" << qint64(128) << 0.0
        << qint64(7) << qint64(1280) << false << false;
    QTest::newRow("no output") << QString() << "00:00:00" << 0.0 << "?" << "?" << qint64(0) << 0.0 << qint64(7)
                               << qint64(11) << true << false;
    // ffmpeg did print something, so noOutput stays false while noSuchFile is set. The remaining
    // fields hold their values for "unknown".
    QTest::newRow("no such file")
        << QStringLiteral("ffmpeg version 5.1.4\n/home/ann/gone.mp4: No such file or directory\n") << "00:00:00"
        << 0.0 << "?" << "?" << qint64(0) << 0.0 << qint64(7) << qint64(11) << false << true;
    // A missing length does not spoil the rest of its line: the bitrate of 64 is still read. The
    // product needs a length above zero, so FBits keeps its 11.
    QTest::newRow("duration N/A")
        << QStringLiteral("  Duration: N/A, bitrate: 64 kb/s\n    Stream #0:0: Audio: pcm_s16le, 8000 Hz\n")
        << "00:00:00" << 0.0 << "?" << "pcm_s16le,8000Hz" << qint64(64) << 0.0 << qint64(7) << qint64(11) << false
        << false;
    // The length is read as a time of day, so 25 hours are no valid value and give zero, while the
    // bitrate on the same line is read.
    QTest::newRow("duration of a day or more")
        << QStringLiteral("  Duration: 25:00:00.00, start: 0.000000, bitrate: 64 kb/s\n") << "00:00:00" << 0.0
        << "?" << "?" << qint64(64) << 0.0 << qint64(7) << qint64(11) << false << false;
    // The first "Video:" in the text wins wherever it stands, so the title supplies the
    // description and the stream line below is not used for it.
    QTest::newRow("Video: in a metadata line comes first")
        << QStringLiteral("    title           : Holiday Video: day one\n"
                          "    Stream #0:0: Video: vp9, yuv420p, 320x240, 30 fps\n")
        << "00:00:00" << 0.0 << "dayone" << "?" << qint64(0) << 0.0 << qint64(7) << qint64(11) << false << false;
    // The second stream changes nothing: 25 fps from the first one gives 2 * 25 = 50 frames, and
    // the file's 100 kb/s gives 200.
    QTest::newRow("two video streams: the first")
        << QStringLiteral("  Duration: 00:00:02.00, start: 0.000000, bitrate: 100 kb/s\n"
                          "    Stream #0:0: Video: h264, yuv420p, 64x64, 50 kb/s, 25 fps\n"
                          "    Stream #0:1: Video: mjpeg, yuvj420p, 64x64, 90000 tbr\n")
        << "00:00:02" << 2.0 << "h264,yuv420p,64x64,50kb/s,25fps" << "?" << qint64(100) << 25.0 << qint64(50)
        << qint64(200) << false << false;
    // 64-bit figures: a bitrate past 32 bits and its product stay exact.
    QTest::newRow("large bitrate")
        << QStringLiteral("  Duration: 23:59:59.00, start: 0.000000, bitrate: 99999999999 kb/s\n") << "23:59:59"
        << 86399.0 << "?" << "?" << qint64(99999999999) << 0.0 << qint64(7) << qint64(8639899999913601) << false
        << false;
    // Twenty digits do not fit into 64 bits, so the conversion fails and the bitrate is 0. It is
    // not clamped to the largest value, unlike the products in the next row.
    QTest::newRow("bitrate past 64 bits is no number")
        << QStringLiteral("  Duration: 00:00:02.00, start: 0.000000, bitrate: 99999999999999999999 kb/s\n")
        << "00:00:02" << 2.0 << "?" << "?" << qint64(0) << 0.0 << qint64(7) << qint64(11) << false << false;
    // The bitrate is the largest 64-bit value and just fits, but times 2 it does not, nor does
    // 1e300 * 2 as a frame count. Both results stop at the maximum, since signed overflow and an
    // out-of-range conversion from double are undefined in C++.
    QTest::newRow("products saturate")
        << QStringLiteral("  Duration: 00:00:02.00, start: 0.000000, bitrate: 9223372036854775807 kb/s\n"
                          "    Stream #0:0: Video: raw, 1 kb/s, 1e300 fps\n")
        << "00:00:02" << 2.0 << "raw,1kb/s,1e300fps" << "?" << max64 << 1e300 << max64 << max64 << false << false;
    // "nan" can pass as a number when text is converted to double. It has to end as 0, because a
    // NaN equals nothing, not even itself, and would spoil the frame count.
    QTest::newRow("fps that is not a number")
        << QStringLiteral("  Duration: 00:00:02.00\n    Stream #0:0: Video: raw, 1 kb/s, nan fps\n") << "00:00:02"
        << 2.0 << "raw,1kb/s,nanfps" << "?" << qint64(0) << 0.0 << qint64(7) << qint64(11) << false << false;
}

void tst_probe::parse()
{
    QFETCH(QString, text);
    // The earlier result goes in with the text, so one call shows both what is read anew and what
    // is carried over.
    const ProbeInfo p = ParseProbe(text, earlier());
    QTEST(p.FReadableInputDuration, "readableDuration");
    QTEST(p.FInputDuration, "duration");
    QTEST(p.FReadableVideoCodec, "video");
    QTEST(p.FReadableAudioCodec, "audio");
    QTEST(p.FBitrate, "bitrate");
    QTEST(p.Ffps, "fps");
    QTEST(p.FFramesCount, "frames");
    QTEST(p.FBits, "bits");
    QTEST(p.noOutput, "noOutput");
    QTEST(p.noSuchFile, "noSuchFile");
}

// Has no column for noOutput: these recordings come from runs that printed something, so
// recordedProbe() expects false for each row.
void tst_probe::recordedProbe_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("readableDuration");
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<qint64>("bitrate");
    QTest::addColumn<double>("fps");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<qint64>("bits");
    QTest::addColumn<bool>("noSuchFile");

    // Earlier FFramesCount 7 and FBits 11 stay when they cannot be computed.
    const QString aacMp4 = QStringLiteral("aac(LC)(mp4a/0x6134706D),44100Hz,mono,fltp,96kb/s(default)");
    const QString h264mp4_51 = QStringLiteral(
        "h264(ConstrainedBaseline)(avc1/0x31637661),yuv420p(progressive),160x120[SAR1:1DAR4:3],89kb/s,25fps,25tbr,"
        "12800tbn(default)");
    QTest::newRow("5.1 audio only") << "../data/ffmpeg-5.1/probe-audio-only.txt" << "00:00:05" << 5.0 << "?"
                                    << "mp3,44100Hz,mono,fltp,64kb/s" << qint64(64) << 0.0 << qint64(7) << qint64(320)
                                    << false;
    // FBitrate is the whole file's 91 kb/s, not the 89 of the video stream, so FBits is 91 * 5 =
    // 455. The frames are 25 * 5 = 125.
    QTest::newRow("5.1 video only") << "../data/ffmpeg-5.1/probe-video-only.txt" << "00:00:05" << 5.0 << h264mp4_51 << "?"
                                    << qint64(91) << 25.0 << qint64(125) << qint64(455) << false;
    QTest::newRow("5.1 video and audio") << "../data/ffmpeg-5.1/probe-video-audio.txt" << "00:00:05" << 5.0 << h264mp4_51
                                         << aacMp4 << qint64(193) << 25.0 << qint64(125) << qint64(965) << false;
    // Matroska prints no stream bitrates, so no frame rate is read; the first audio stream shows.
    QTest::newRow("5.1 two audio streams and subtitles")
        << "../data/ffmpeg-5.1/probe-multi-stream.txt" << "00:00:04" << 4.0
        << "h264(ConstrainedBaseline),yuv420p(tv,progressive),160x120[SAR1:1DAR4:3],25fps,25tbr,1ktbn"
        << "aac(LC),44100Hz,mono,fltp(default)" << qint64(233) << 0.0 << qint64(7) << qint64(932) << false;
    // With neither a length nor a bitrate there is nothing to multiply, so the earlier 7 and 11
    // stay, though the line shows 25 fps.
    QTest::newRow("5.1 unknown duration")
        << "../data/ffmpeg-5.1/probe-unknown-duration.txt" << "00:00:00" << 0.0
        << "h264(ConstrainedBaseline),yuv420p(progressive),160x120[SAR1:1DAR4:3],25fps,25tbr,1200ktbn" << "?"
        << qint64(0) << 0.0 << qint64(7) << qint64(11) << false;
    // 02:46:40 is 2 * 3600 + 46 * 60 + 40 = 10000 seconds. At 1 fps and 1 kb/s both products are
    // 10000 as well.
    QTest::newRow("5.1 long file")
        << "../data/ffmpeg-5.1/probe-long.txt" << "02:46:40" << 10000.0
        << "h264(ConstrainedBaseline)(avc1/0x31637661),yuv420p(progressive),32x32[SAR1:1DAR1:1],1kb/s,1fps,1tbr,"
           "16384tbn(default)"
        << "?" << qint64(1) << 1.0 << qint64(10000) << qint64(10000) << false;
    QTest::newRow("5.1 missing file") << "../data/ffmpeg-5.1/probe-missing.txt" << "00:00:00" << 0.0 << "?" << "?"
                                      << qint64(0) << 0.0 << qint64(7) << qint64(11) << true;

    // 4.1 indents stream lines deeper and ends video descriptions with "tbc".
    const QString h264mp4_41 = QStringLiteral(
        "h264(ConstrainedBaseline)(avc1/0x31637661),yuv420p,160x120[SAR1:1DAR4:3],89kb/s,25fps,25tbr,12800tbn,50tbc"
        "(default)");
    QTest::newRow("4.1 audio only") << "../data/ffmpeg-4.1/probe-audio-only.txt" << "00:00:05" << 5.0 << "?"
                                    << "mp3,44100Hz,mono,fltp,64kb/s" << qint64(64) << 0.0 << qint64(7) << qint64(320)
                                    << false;
    QTest::newRow("4.1 video only") << "../data/ffmpeg-4.1/probe-video-only.txt" << "00:00:05" << 5.0 << h264mp4_41 << "?"
                                    << qint64(91) << 25.0 << qint64(125) << qint64(455) << false;
    QTest::newRow("4.1 video and audio") << "../data/ffmpeg-4.1/probe-video-audio.txt" << "00:00:05" << 5.0 << h264mp4_41
                                         << aacMp4 << qint64(193) << 25.0 << qint64(125) << qint64(965) << false;
    // Apart from the "50tbc" at the end of the video text, the expected values equal those of the
    // 5.1 row, so the deeper indentation makes no difference.
    QTest::newRow("4.1 two audio streams and subtitles")
        << "../data/ffmpeg-4.1/probe-multi-stream.txt" << "00:00:04" << 4.0
        << "h264(ConstrainedBaseline),yuv420p(tv,progressive),160x120[SAR1:1DAR4:3],25fps,25tbr,1ktbn,50tbc"
        << "aac(LC),44100Hz,mono,fltp(default)" << qint64(233) << 0.0 << qint64(7) << qint64(932) << false;
    QTest::newRow("4.1 unknown duration")
        << "../data/ffmpeg-4.1/probe-unknown-duration.txt" << "00:00:00" << 0.0
        << "h264(ConstrainedBaseline),yuv420p(progressive),160x120[SAR1:1DAR4:3],25fps,25tbr,1200ktbn,50tbc" << "?"
        << qint64(0) << 0.0 << qint64(7) << qint64(11) << false;
    QTest::newRow("4.1 long file")
        << "../data/ffmpeg-4.1/probe-long.txt" << "02:46:40" << 10000.0
        << "h264(ConstrainedBaseline)(avc1/0x31637661),yuv420p,32x32[SAR1:1DAR1:1],1kb/s,1fps,1tbr,16384tbn,2tbc"
           "(default)"
        << "?" << qint64(1) << 1.0 << qint64(10000) << qint64(10000) << false;
    QTest::newRow("4.1 missing file") << "../data/ffmpeg-4.1/probe-missing.txt" << "00:00:00" << 0.0 << "?" << "?"
                                      << qint64(0) << 0.0 << qint64(7) << qint64(11) << true;
}

void tst_probe::recordedProbe()
{
    QFETCH(QString, file);
    // The path in the table is relative, and Qt looks it up among the test's own directories. An
    // empty result means it was not found, and the message then names the file.
    const QString path = QFINDTESTDATA(file);
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    const QString text = recorded(path);
    // Guards against an unreadable recording, which would otherwise be parsed as a run that
    // printed nothing and fail with misleading differences.
    QVERIFY(!text.isEmpty());
    const ProbeInfo p = ParseProbe(text, earlier());
    QTEST(p.FReadableInputDuration, "readableDuration");
    QTEST(p.FInputDuration, "duration");
    QTEST(p.FReadableVideoCodec, "video");
    QTEST(p.FReadableAudioCodec, "audio");
    QTEST(p.FBitrate, "bitrate");
    QTEST(p.Ffps, "fps");
    QTEST(p.FFramesCount, "frames");
    QTEST(p.FBits, "bits");
    QVERIFY(!p.noOutput);
    QTEST(p.noSuchFile, "noSuchFile");
}

// These are the figures of the single streams, unlike FBitrate, which is the whole file's. The
// worked example has 5120 there and 1200 for its video here.
void tst_probe::streamBitrates_data()
{
    QTest::addColumn<QString>("file"); // empty: the worked example's text
    QTest::addColumn<qint64>("videoBitrate");
    QTest::addColumn<QString>("audio"); // each stream's "kb/s channels", comma-separated
    // This rate does not depend on a printed stream bitrate: the multi-stream recordings give 25
    // here, while recordedProbe() expects an Ffps of 0 from the same files.
    QTest::addColumn<double>("fps");

    QTest::newRow("worked example") << "" << qint64(1200) << "128 2" << 29.97;
    QTest::newRow("5.1 audio only") << "../data/ffmpeg-5.1/probe-audio-only.txt" << qint64(0) << "64 1" << 0.0;
    QTest::newRow("5.1 video only") << "../data/ffmpeg-5.1/probe-video-only.txt" << qint64(89) << "" << 25.0;
    QTest::newRow("5.1 video and audio") << "../data/ffmpeg-5.1/probe-video-audio.txt" << qint64(89) << "96 1" << 25.0;
    // Matroska keeps no stream bitrates: only the MP3 stream prints its own.
    QTest::newRow("5.1 multi-stream") << "../data/ffmpeg-5.1/probe-multi-stream.txt" << qint64(0) << "0 1,64 1" << 25.0;
    // "384 6" is the surround stream, whose 5.1 layout counts as six channels, and "127 2" the
    // stereo one. The order is that of the streams in the file.
    QTest::newRow("5.1 surround and stereo") << "../data/ffmpeg-5.1/probe-two-audio.txt" << qint64(89) << "384 6,127 2" << 25.0;
    QTest::newRow("4.1 video and audio") << "../data/ffmpeg-4.1/probe-video-audio.txt" << qint64(89) << "96 1" << 25.0;
    QTest::newRow("4.1 multi-stream") << "../data/ffmpeg-4.1/probe-multi-stream.txt" << qint64(0) << "0 1,64 1" << 25.0;
    QTest::newRow("5.1 missing file") << "../data/ffmpeg-5.1/probe-missing.txt" << qint64(0) << "" << 0.0;
}

void tst_probe::streamBitrates()
{
    QFETCH(QString, file);
    QString text = kWorkedExample;
    if (!file.isEmpty()) {
        const QString path = QFINDTESTDATA(file);
        QVERIFY2(!path.isEmpty(), qPrintable(file));
        text = recorded(path);
    }
    const ProbeInfo p = ParseProbe(text);
    QTEST(p.videoBitrate, "videoBitrate");
    // Puts the list into one comparable text. A stream without a printed bitrate still takes its
    // place with a 0, as in "0 1,64 1", and a file without audio gives an empty text.
    QStringList audio;
    for (const ProbeAudioStream &a : p.audioStreams)
        audio << QStringLiteral("%1 %2").arg(a.bitrate).arg(a.channels);
    QTEST(audio.join(u','), "audio");
    QTEST(p.videoFps, "fps");
}

void tst_probe::chunkBoundariesDoNotMatter()
{
    // The job joins the chunks as they came; a cut anywhere, even inside CR LF, reads the same.
    QString crlf = kWorkedExample;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    for (const QString &text : {kWorkedExample, crlf}) {
        const QString whole = describe(ParseProbe(text));
        // The limit is included, so the cuts at both ends, which leave one chunk empty, are tried
        // as well.
        for (qsizetype i = 0; i <= text.size(); ++i) {
            const QStringList chunks{text.left(i), text.mid(i)};
            QCOMPARE(describe(ParseProbe(chunks.join(QString()))), whole);
        }
    }
}

void tst_probe::commaLocaleStillReadsPoint()
{
    // German writes a decimal comma and uses the point to group digits, so a number read by the
    // default locale would not come out as 29.97.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ProbeInfo p = ParseProbe(kWorkedExample);
    // Comes before the comparisons because a failing QCOMPARE leaves the function at once, and the
    // tests after it would then run under the German locale.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(p.Ffps, 29.97);
    QCOMPARE(p.FFramesCount, qint64(2488));
}

void tst_probe::realProbe()
{
    // QSKIP leaves the function, so nothing below runs on a computer without ffmpeg.
    if (!TestEnv::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    QTemporaryDir dir;
    // The codecs are fixed so that the descriptions are known in advance, and the file name has a
    // space in it to show that it reaches ffmpeg as one argument.
    const QString clip = TestEnv::makeClip(dir.filePath(QStringLiteral("clip one.mp4")), 3, true,
                                           QStringLiteral("160x120"),
                                           {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-b:v"),
                                            QStringLiteral("200k"), QStringLiteral("-c:a"), QStringLiteral("aac")});
    QVERIFY(!clip.isEmpty());
    // With no output file named, ffmpeg describes the input and then stops with an error, so it is
    // the printed text that counts here.
    const QString out = TestEnv::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-i"), clip});
    const ProbeInfo p = ParseProbe(out);
    QCOMPARE(p.FReadableInputDuration, QStringLiteral("00:00:03"));
    QCOMPARE(p.FInputDuration, 3.0);
    QVERIFY2(p.FReadableVideoCodec.startsWith(QLatin1String("mpeg4(SimpleProfile)")), qPrintable(p.FReadableVideoCodec));
    QVERIFY2(p.FReadableAudioCodec.startsWith(QLatin1String("aac(LC)")), qPrintable(p.FReadableAudioCodec));
    QCOMPARE(p.Ffps, 25.0);
    QCOMPARE(p.FFramesCount, qint64(75));
    // The exact bitrate is up to the encoders, so it need only be above zero. FBits is then
    // checked against it and the three seconds.
    QVERIFY(p.FBitrate > 0);
    QCOMPARE(p.FBits, p.FBitrate * 3);
    QVERIFY(!p.noOutput);
    QVERIFY(!p.noSuchFile);

    const ProbeInfo missing = ParseProbe(
        TestEnv::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-i"), dir.filePath(QStringLiteral("gone.mp4"))}));
    QVERIFY(missing.noSuchFile);
    QCOMPARE(missing.FReadableVideoCodec, QStringLiteral("?"));
    QCOMPARE(missing.FReadableInputDuration, QStringLiteral("00:00:00"));
}

// ffmpeg prints the length with two decimals, so the 57 ms of the first row arrive as 0.06, and
// that is the most exact length there is to expect.
void tst_probe::fractionOfTheLength_data()
{
    QTest::addColumn<QString>("duration"); // as ffmpeg prints it
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("exact");
    QTest::addColumn<QString>("end"); // the end field a range without --to gets
    QTest::addColumn<double>("rangeEnd");

    QTest::newRow("57 ms") << S("00:00:00.06") << 0.0 << 0.06 << S("00:00:00") << 0.06;
    QTest::newRow("0.8 s") << S("00:00:00.80") << 0.0 << 0.8 << S("00:00:00") << 0.8;
    QTest::newRow("3.76 s") << S("00:00:03.76") << 3.0 << 3.76 << S("00:00:03") << 3.76;
    QTest::newRow("no fraction") << S("00:00:05.00") << 5.0 << 5.0 << S("00:00:05") << 5.0;
    // An unknown length is zero in both forms, and so is the end of the range.
    QTest::newRow("unknown") << S("N/A") << 0.0 << 0.0 << S("00:00:00") << 0.0;
}

// A range is checked against the length to its fraction, and a file shorter than a second has
// one all the same.
void tst_probe::fractionOfTheLength()
{
    QFETCH(QString, duration);
    QFETCH(double, whole);
    QFETCH(double, exact);
    QFETCH(QString, end);
    QFETCH(double, rangeEnd);
    const ProbeInfo p = ParseProbe(S("Input #0, ogg, from 'a.opus':\n  Duration: %1, start: 0.000000, bitrate: 96 kb/s\n"
                                     "  Stream #0:0: Audio: opus, 48000 Hz, mono, fltp\n").arg(duration));
    QCOMPARE(p.FInputDuration, whole);
    QCOMPARE(p.exactDuration, exact);
    QCOMPARE(p.FReadableInputDuration, end);
    // The end field holds whole seconds, so for 3.76 seconds it says 00:00:03. As that equals the
    // cut length, it stands for the end of the file and must give 3.76; taken literally, it would
    // lose the last 0.76 seconds.
    QCOMPARE(TimeRange::read(true, S("00:00:00"), p.FReadableInputDuration).endIn(p.FInputDuration, p.exactDuration).seconds,
             rangeEnd);
}

// The probe runner's deliveries keep their names: what InfoCallback gathered, InfoOnEnd reads.
void tst_probe::coverArt_data()
{
    QTest::addColumn<QString>("stream"); // the video stream's line as ffmpeg prints it
    QTest::addColumn<bool>("cover");

    // The codec cannot decide, as mjpeg stands in a row of either kind. The two cover rows end in
    // "(attached pic)" and show no fps, while the motion jpeg row shows 25 fps.
    QTest::newRow("attached jpeg") << S("Video: mjpeg (Baseline), yuvj420p(pc, bt470bg/unknown/unknown), 32x32 [SAR 1:1 "
                                        "DAR 1:1], 90k tbr, 90k tbn (attached pic)")
                                   << true;
    QTest::newRow("attached png") << S("Video: png, rgb24(pc), 32x32, 90k tbr, 90k tbn (attached pic)") << true;
    QTest::newRow("motion jpeg") << S("Video: mjpeg (MJPG / 0x47504A4D), yuvj420p(pc, bt470bg/unknown/unknown), 160x120, "
                                      "1200 kb/s, 25 fps, 25 tbr, 25 tbn")
                                 << false;
    QTest::newRow("h264") << S("Video: h264 (High) (avc1 / 0x31637661), yuv420p(progressive), 160x120, 25 fps, 25 tbr, "
                               "12800 tbn")
                          << false;
}

// An audio file's picture is the same at every time: one picture, not a frame at a time.
void tst_probe::coverArt()
{
    QFETCH(QString, stream);
    QFETCH(bool, cover);
    // The audio stream comes first and the row's video line is the second stream, as in a music
    // file with a picture.
    const ProbeInfo p = ParseProbe(S("Input #0, mp3, from 'a.mp3':\n  Duration: 00:00:05.00, start: 0.000000, bitrate: 64 kb/s\n"
                                     "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n  Stream #0:1: %1\n")
                                       .arg(stream));
    QCOMPARE(IsCoverArt(p), cover);
}

void tst_probe::probeEndsThroughInfoOnEnd()
{
    TestJobContext context;
    context.queue.setMaxRunning(0); // no ffmpeg of its own: the test delivers what it would print
    ConversionJob job(S("/nowhere/beach.avi"), &context);
    // The spy is connected before the first delivery, so a signal sent too early would be counted
    // too.
    QSignalSpy probed(&job, &ConversionJob::probed);
    // The cut at 70 falls inside the second line, after "Inp", so neither chunk can be read
    // properly alone; the job has to join them.
    job.InfoCallback(kWorkedExample.left(70));
    job.InfoCallback(kWorkedExample.mid(70));
    // The complete output does not end the probe. That takes InfoOnEnd(), which has to come after
    // the last chunk and sends the signal once.
    QVERIFY(!job.probeEnded());
    job.InfoOnEnd(true);
    QCOMPARE(probed.count(), 1);
    QVERIFY(job.probeEnded());
    QCOMPARE(job.probe().FReadableInputDuration, S("00:01:23"));
    QCOMPARE(job.probe().exactDuration, 83.45);
    QCOMPARE(job.probe().FReadableVideoCodec, kWorkedVideo);
}

// The bodies that follow are already declared in the class, which is enough for main and for the
// generated code in the .moc file. That include is needed because the class with Q_OBJECT is
// declared in a .cpp.
QTEST_GUILESS_MAIN(tst_probe)
#include "tst_probe.moc"

void tst_probe::ffmpegVersion_data()
{
    QTest::addColumn<QString>("text"); // a recorded file's path under tests/, or the text itself
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("fpsMode");

    QTest::newRow("5.1 recorded") << "../data/ffmpeg-5.1/probe-video-audio.txt" << 5 << 1 << true;
    // A git build has no release number in its banner, so the version is derived from the
    // libavutil line printed below it.
    QTest::newRow("4.1 recorded, a git build: by its libavutil") << "../data/ffmpeg-4.1/probe-video-audio.txt" << 4 << 1 << false;
    QTest::newRow("4.1 missing file") << "../data/ffmpeg-4.1/probe-missing.txt" << 4 << 1 << false;
    // The letter before the number is skipped, and in the next row whatever follows the release
    // number, such as "-0ubuntu", is ignored.
    QTest::newRow("release tag") << "ffmpeg version n4.4.2 Copyright (c) 2000-2021\n" << 4 << 4 << false;
    QTest::newRow("distribution's release") << "ffmpeg version 4.4.2-0ubuntu0.22.04.1 Copyright\n" << 4 << 4 << false;
    QTest::newRow("7.1") << "ffmpeg version 7.1.1 Copyright\n  libavutil      59. 39.100 / 59. 39.100\n" << 7 << 1 << true;
    // libavutil 57 alone does not settle the release: minor 24 still counts as 5.0, which has no
    // -fps_mode, while 5.1 takes it. The padding blank in "57. 24" has to be accepted.
    QTest::newRow("git between 5.0 and 5.1") << "ffmpeg version N-106000-gabc\n  libavutil      57. 24.101 / 57. 24.101\n"
                                             << 5 << 0 << false;
    QTest::newRow("git after 6.0") << "ffmpeg version N-110000-gabc\n  libavutil      58.  5.100 / 58.  5.100\n" << 6 << 0 << true;
    // The year must not pass for a release number 2024. The libavutil line is cut short after the
    // slash, so the figures before it have to be enough.
    QTest::newRow("git of a day, by libavutil") << "ffmpeg version 2024-03-01-git-abc\n  libavutil      58. 39.100 / 58.\n"
                                                << 6 << 1 << true;
    // 0.0 means that the version is unknown, and an unknown version is treated as one that takes
    // -fps_mode.
    QTest::newRow("no banner: the ffmpeg the program is made for") << "Input #0, matroska,webm, from 'a.mkv':\n" << 0 << 0 << true;
    // The file name holds "ffmpeg version 4.1", but a banner counts only at the start of a line.
    // Otherwise the name of an input could switch the command to -vsync.
    QTest::newRow("a name that reads like a banner, not at a line's start")
        << "Input #0, mov, from '/m/x ffmpeg version 4.1.mp4':\n" << 0 << 0 << true;
}

void tst_probe::ffmpegVersion()
{
    QFETCH(QString, text);
    // Rows ending in .txt name a recording, whose content then replaces the path in text; the
    // others are parsed as they stand.
    if (text.endsWith(QLatin1String(".txt"))) {
        const QString path = QFINDTESTDATA(text);
        QVERIFY2(!path.isEmpty(), qPrintable(text));
        text = recorded(path);
        QVERIFY(!text.isEmpty());
    }
    const FfmpegVersion version = ParseProbe(text).ffmpeg;
    QTEST(version.major, "major");
    QTEST(version.minor, "minor");
    QTEST(version.takesFpsMode(), "fpsMode");
    // Ties the option to the version's own answer, so a command never gets a name that
    // takesFpsMode() contradicts: 4.4 leads to -vsync and 7.1 to -fps_mode.
    QCOMPARE(FrameTimingOption(version), version.takesFpsMode() ? QStringLiteral("-fps_mode") : QStringLiteral("-vsync"));
}
