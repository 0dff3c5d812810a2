/*
 * Checks the functions that read an ffmpeg command, held as a list of words, and rewrite it to
 * reach a bitrate or a quality. The tests with a _data partner take their cases from its rows: the
 * partner fills named columns, and the test fetches the inputs and compares the result with the
 * column of the expected value. Rewritten commands are compared word by word, so the order of the
 * options counts as much as their presence. Nothing here runs ffmpeg or touches a disk; the paths
 * are only text.
 */
#include "ffmpeg/RateControl.h"

#include <QtTest>

using namespace RateControl;

namespace {
// Splits at spaces and drops empty pieces. There is no quoting, so an argument that itself holds a
// space can't be written this way.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}
} // namespace

// QFETCH and addColumn carry values through Qt's meta-type system, which knows QStringList and
// qint64 already but needs these three declared. The declarations must stand at global scope,
// ahead of the functions that use the types as columns.
Q_DECLARE_METATYPE(GoalSupport::Reason)
Q_DECLARE_METATYPE(JobGoal::Kind)
Q_DECLARE_METATYPE(FfmpegVersion)

class tst_rate_control : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared and pairs a test with its rows by name
    // alone: streams() gets the rows of streams_data(), which isn't run as a test itself. Rename
    // one and the other must follow.
    void streams_data();
    void streams();
    void support_data();
    void support();
    void videoBitrate_data();
    void videoBitrate();
    void frameTimingOfTheFfmpeg_data();
    void frameTimingOfTheFfmpeg();
    void quality_data();
    void quality();
    void audioBitrate_data();
    void audioBitrate();
    void overwrite();
    void bitrateText_data();
    void bitrateText();
    void table();
};

void tst_rate_control::streams_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<qint64>("audioBitrate");
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("audioOnly");
    // The number of audio streams the -map options take: 0 in the rows without a -map, -1 where
    // the command alone can't tell how many there will be.
    QTest::addColumn<int>("mappedAudio");

    QTest::newRow("x264 mp4") << words("ffmpeg -i in.mov -c:v libx264 -crf 23 -c:a aac -b:a 160k out.mp4")
                              << "libx264" << "aac" << qint64(160000) << "mp4" << false << 0;
    QTest::newRow("vcodec, acodec, ab") << words("ffmpeg -i in.mov -vcodec libx265 -acodec libopus -ab 96k out.mkv")
                                        << "libx265" << "libopus" << qint64(96000) << "mkv" << false << 0;
    // The -c:v h264 stands before -i, so it picks the decoder of the input. The output then names
    // no encoder and gets the two that go with webm, while 1.5M is read as 1500000.
    QTest::newRow("options of the input are no output's") << words("ffmpeg -c:v h264 -i in.mp4 -b:a 1.5M out.webm")
                                                          << "libvpx-vp9" << "libopus" << qint64(1500000) << "webm" << false << 0;
    // A bare -c sets video and audio alike, and the later -c:v:0 takes back the video only, so the
    // audio stays a copy.
    QTest::newRow("-c then -c:v: the last wins") << words("ffmpeg -i in.mkv -c copy -c:v:0 libx264 out.mkv")
                                                 << "libx264" << "copy" << qint64(0) << "mkv" << false << 0;
    // The other way round: -c copy comes last and overrides the mpeg4 before it.
    QTest::newRow("-c after -c:v") << words("ffmpeg -i in.mkv -codec:v mpeg4 -c copy out.avi")
                                   << "copy" << "copy" << qint64(0) << "avi" << false << 0;
    // The -q:a 2 is a quality and no rate, so the audio bitrate stays 0.
    QTest::newRow("-vn audio only") << words("ffmpeg -i in.mp4 -vn -sn -c:a libmp3lame -q:a 2 out.mp3")
                                    << "" << "libmp3lame" << qint64(0) << "mp3" << true << 0;
    // No -vn here: the m4a container alone makes the output audio only, with an empty video
    // encoder.
    QTest::newRow("audio container") << words("ffmpeg -i in.mp4 out.m4a") << "" << "aac" << qint64(0) << "m4a" << true << 0;
    // An explicit -f beats the extension of the file, and the container is given by its short
    // name, mkv for matroska.
    QTest::newRow("-f names the container") << words("ffmpeg -i in.mp4 -f matroska out.bin")
                                            << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << 0;
    // The container is read from the extension without regard to case, so OUT.MP4 gives mp4.
    QTest::newRow("-an") << words("ffmpeg -i in.mp4 -an -c:v libx264 OUT.MP4") << "libx264" << "" << qint64(0) << "mp4" << false << 0;
    QTest::newRow("every audio mapped") << words("ffmpeg -i in.mkv -map 0:v? -map 0:a? -c:v libx264 out.mkv")
                                        << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << -1;
    QTest::newRow("two audio streams mapped") << words("ffmpeg -i in.mkv -map 0:v -map 0:a:0 -map 0:a:1 out.mkv")
                                              << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << 2;
    // An index doesn't tell the type of its stream, so 0:0 and 0:2 each count as one audio stream;
    // 0:s? names subtitles and adds nothing.
    QTest::newRow("streams by index") << words("ffmpeg -i in.mkv -map 0:0 -map 0:2 -map 0:s? out.mkv")
                                      << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << 2;
    // A metadata match may take any number of streams, so the one counted for 0:a:0 gives way to
    // -1.
    QTest::newRow("a metadata match: all") << words("ffmpeg -i in.mkv -map 0:v -map 0:a:0 -map 0:m:language:eng out.mkv")
                                           << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << -1;
    // The negative map neither adds to the count nor lowers it: 0:a:0 makes 1, and -0:a:1 leaves
    // it there.
    QTest::newRow("a negative map takes none") << words("ffmpeg -i in.mkv -map 0:v -map 0:a:0 -map -0:a:1 out.mkv")
                                               << "libx264" << "libvorbis" << qint64(0) << "mkv" << false << 1;
    QTest::newRow("second input") << words("ffmpeg -i a.mp4 -i b.wav -c:v libx264 -c:a aac out.mp4")
                                  << "libx264" << "aac" << qint64(0) << "mp4" << false << 0;
}

void tst_rate_control::streams()
{
    QFETCH(QStringList, args);
    const CommandStreams s = ReadCommandStreams(args);
    QTEST(s.effectiveVideoEncoder(), "video");
    QTEST(s.effectiveAudioEncoder(), "audio");
    QTEST(s.audioBitrate, "audioBitrate");
    QTEST(s.container, "container");
    QTEST(s.audioOnly(), "audioOnly");
    QTEST(s.mappedAudio, "mappedAudio");
    // The output is the last word of the command, so a row of this test needs a list that isn't
    // empty.
    QCOMPARE(s.output, args.constLast());
}

void tst_rate_control::support_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<JobGoal::Kind>("kind");
    QTest::addColumn<bool>("inputHasVideo");
    QTest::addColumn<GoalSupport::Reason>("reason");
    // The encoder that stands in the way of the goal. It is empty when the goal can be met, and
    // also when the reason has no encoder to name, as with an unknown container.
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<bool>("audioOnly");

    using R = GoalSupport::Reason;
    const JobGoal::Kind size = JobGoal::Kind::Size;
    const JobGoal::Kind quality = JobGoal::Kind::Quality;
    const QStringList x264 = words("ffmpeg -i in.mp4 -c:v libx264 -preset medium -crf 23 -c:a aac -b:a 160k out.mp4");
    const QStringList copy = words("ffmpeg -i in.mp4 -map 0:v? -map 0:a? -map 0:s? -c copy out.mkv");
    const QStringList unknown = words("ffmpeg -i in.mp4 -c:v h264_nvenc -c:a aac out.mp4");
    const QStringList mp3 = words("ffmpeg -i in.mp4 -vn -sn -c:a libmp3lame -q:a 2 out.mp3");
    // Keeping the preset asks for no rewriting, so even a stream copy allows it, though the same
    // command is refused for a size and for a quality below.
    QTest::newRow("as the preset: always") << copy << JobGoal::Kind::AsPreset << true << R::None << "" << false;
    QTest::newRow("x264 size") << x264 << size << true << R::None << "" << false;
    QTest::newRow("x264 quality") << x264 << quality << true << R::None << "" << false;
    QTest::newRow("copy size") << copy << size << true << R::StreamCopy << "copy" << false;
    QTest::newRow("copy quality") << copy << quality << true << R::StreamCopy << "copy" << false;
    QTest::newRow("unknown encoder size") << unknown << size << true << R::UnknownEncoder << "h264_nvenc" << false;
    QTest::newRow("unknown encoder quality") << unknown << quality << true << R::UnknownEncoder << "h264_nvenc" << false;
    // With no -c:v the answer rests on the encoder webm gets by default, which is known and has a
    // quality.
    QTest::newRow("container's encoder") << words("ffmpeg -i in.mp4 out.webm") << quality << true << R::None << "" << false;
    QTest::newRow("no known container encoder") << words("ffmpeg -i in.mp4 out.xyz") << size << true << R::UnknownEncoder << "" << false;
    // The same VP8 command is refused a quality here and granted a size in the next row: the two
    // goals are judged apart.
    QTest::newRow("VP8 has no quality") << words("ffmpeg -i in.mp4 -c:v libvpx out.webm") << quality << true
                                        << R::NoQualityKnob << "libvpx" << false;
    QTest::newRow("VP8 has a size") << words("ffmpeg -i in.mp4 -c:v libvpx out.webm") << size << true << R::None << "" << false;
    QTest::newRow("audio only: size as a bitrate") << mp3 << size << true << R::None << "" << true;
    QTest::newRow("audio only: no quality") << mp3 << quality << true << R::AudioOnly << "" << true;
    // The command asks for libx264, but an input without video leaves only the aac audio to carry
    // the size. The result is therefore audio only, judged like the mp3 command above.
    QTest::newRow("input without video") << x264 << size << false << R::None << "" << true;
    QTest::newRow("input without video: no quality") << x264 << quality << false << R::AudioOnly << "" << true;
    QTest::newRow("audio copied") << words("ffmpeg -i in.m4a -vn -c:a copy out.m4a") << size << true << R::StreamCopy << "copy" << true;
    QTest::newRow("lossless audio") << words("ffmpeg -i in.wav out.flac") << size << true << R::LosslessAudio << "flac" << true;
    // Video could be given any rate, yet the size is refused: the PCM beside it takes what its
    // samples need and has no bitrate to set.
    QTest::newRow("lossless audio beside video") << words("ffmpeg -i in.mov -c:v libx264 -c:a pcm_s16le out.mov") << size << true
                                                 << R::LosslessAudio << "pcm_s16le" << false;
    QTest::newRow("unknown audio encoder") << words("ffmpeg -i in.wav -c:a libspeex out.spx") << size << true
                                           << R::UnknownEncoder << "libspeex" << true;
    // With -vn and -an neither kind of stream is left. That is a reason of its own, and audioOnly
    // still reads true.
    QTest::newRow("nothing written") << words("ffmpeg -i in.mp4 -vn -an out.mp3") << size << true << R::NoStreams << "" << true;
    QTest::newRow("standard output") << words("ffmpeg -i in.mp4 -c:v libx264 -f matroska -") << size << true
                                     << R::NoPlainOutput << "" << false;
    // The %04d makes ffmpeg write a numbered series of images, not one file, so it is refused for
    // the same reason as the standard output above.
    QTest::newRow("a pattern") << words("ffmpeg -i in.mp4 -c:v mjpeg frame%04d.jpg") << size << true << R::NoPlainOutput << "" << false;
    // An empty list has no last word to take as the output, so it has to be answered before
    // anything is read from it.
    QTest::newRow("no command") << QStringList() << size << true << R::NoCommand << "" << false;
}

void tst_rate_control::support()
{
    QFETCH(QStringList, args);
    QFETCH(JobGoal::Kind, kind);
    QFETCH(bool, inputHasVideo);
    const GoalSupport s = SupportFor(args, kind, inputHasVideo);
    QTEST(s.reason, "reason");
    QTEST(s.encoder, "encoder");
    QTEST(s.audioOnly, "audioOnly");
    QCOMPARE(s.available(), s.reason == GoalSupport::Reason::None);
}

void tst_rate_control::videoBitrate_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("rate");
    // 0 is a single run at the rate, 1 and 2 are the first and second of two passes.
    QTest::addColumn<int>("pass");
    QTest::addColumn<QStringList>("expected");

    // The -crf goes because the rate takes its place, and the new options go in just before the
    // output. 800000 is a whole number of thousands and is written 800k; the 1234567 of a later
    // row isn't, and is written in full.
    QTest::newRow("x264 one pass") << words("ffmpeg -i in.mp4 -c:v libx264 -preset medium -crf 23 -c:a aac -b:a 160k out.mp4")
                                   << qint64(800000) << 0
                                   << words("ffmpeg -i in.mp4 -c:v libx264 -preset medium -c:a aac -b:a 160k -b:v 800k out.mp4");
    // The first pass only gathers statistics, so the output becomes the null muxer, with audio and
    // subtitles off; the old -f mp4 has to go, or it would compete with -f null. Left to itself,
    // ffmpeg picks the frame timing by the output format, which differs between the passes. Both
    // therefore name it, so that the second meets the frames the first one counted: cfr for mp4,
    // vfr for webm, mkv and avi in these rows.
    QTest::newRow("x264 first pass")
        << words("ffmpeg -i in.mp4 -c:v libx264 -crf 23 -c:a aac -b:a 160k -movflags +faststart -f mp4 out.mp4")
        << qint64(800000) << 1
        << words("ffmpeg -i in.mp4 -c:v libx264 -c:a aac -b:a 160k -movflags +faststart -b:v 800k -fps_mode cfr -pass 1 -passlogfile /t/p -an -sn -f null -");
    QTest::newRow("x264 second pass") << words("ffmpeg -i in.mp4 -c:v libx264 -crf 23 out.mp4") << qint64(1234567) << 2
                                      << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 1234567 -fps_mode cfr -pass 2 -passlogfile /t/p out.mp4");
    // For libvpx-vp9 a -b:v 0 beside -crf means constant quality, so both are removed before the
    // real rate is written.
    QTest::newRow("vp9: -b:v 0 goes") << words("ffmpeg -i in.mp4 -c:v libvpx-vp9 -crf 32 -b:v 0 -deadline good -c:a libopus out.webm")
                                      << qint64(500000) << 2
                                      << words("ffmpeg -i in.mp4 -c:v libvpx-vp9 -deadline good -c:a libopus -b:v 500k -fps_mode vfr -pass 2 -passlogfile /t/p out.webm");
    // x265 takes its passes through -x265-params, not -pass. A second -x265-params would replace
    // the first, so the keys are merged into one: crf=20 is dropped, aq-mode=3 is kept, and pass=1
    // and the stats file are added after it.
    QTest::newRow("x265 params merged") << words("ffmpeg -i in.mp4 -c:v libx265 -x265-params crf=20:aq-mode=3 out.mkv")
                                        << qint64(600000) << 1
                                        << words("ffmpeg -i in.mp4 -c:v libx265 -b:v 600k -fps_mode vfr -x265-params aq-mode=3:pass=1:stats=/t/p.log -an -sn -f null -");
    QTest::newRow("x265 without params") << words("ffmpeg -i in.mp4 -c:v libx265 -crf 28 out.mkv") << qint64(600000) << 2
                                         << words("ffmpeg -i in.mp4 -c:v libx265 -b:v 600k -fps_mode vfr -x265-params pass=2:stats=/t/p.log out.mkv");
    QTest::newRow("mpeg4 -q:v and -qscale:v go") << words("ffmpeg -i in.mp4 -c:v mpeg4 -q:v 3 -qscale:v 4 out.avi") << qint64(900000) << 2
                                                 << words("ffmpeg -i in.mp4 -c:v mpeg4 -b:v 900k -fps_mode vfr -pass 2 -passlogfile /t/p out.avi");
    // A cap of 500k would keep the stream from ever averaging 800k, so -maxrate goes and takes its
    // -bufsize along. The 2M cap of the next row leaves room, and both options stay, after the new
    // rate.
    QTest::newRow("a lower cap goes") << words("ffmpeg -i in.mp4 -c:v libx264 -maxrate 500k -bufsize 1M out.mp4") << qint64(800000) << 0
                                      << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k out.mp4");
    QTest::newRow("a higher cap stays") << words("ffmpeg -i in.mp4 -c:v libx264 -maxrate 2M -bufsize 4M out.mp4") << qint64(800000) << 0
                                        << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -maxrate 2M -bufsize 4M out.mp4");
    // Pass 1 is asked for, but this encoder isn't run in two passes. The command keeps its real
    // output and gets no -pass and no frame timing, so this one run already gives the finished
    // file.
    QTest::newRow("no two passes: one run at the rate") << words("ffmpeg -i in.mp4 -c:v libsvtav1 -crf 35 out.mkv") << qint64(700000) << 1
                                                        << words("ffmpeg -i in.mp4 -c:v libsvtav1 -b:v 700k out.mkv");
    QTest::newRow("an old pass goes") << words("ffmpeg -i in.mp4 -c:v libx264 -pass 1 -passlogfile x out.mp4") << qint64(800000) << 2
                                      << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -fps_mode cfr -pass 2 -passlogfile /t/p out.mp4");
    // A -vsync in the command counts as its choice of frame timing, so no -fps_mode is added
    // beside it.
    QTest::newRow("the command's own frame timing stays") << words("ffmpeg -i in.mp4 -c:v libx264 -vsync vfr out.mp4") << qint64(800000) << 2
                                                        << words("ffmpeg -i in.mp4 -c:v libx264 -vsync vfr -b:v 800k -pass 2 -passlogfile /t/p out.mp4");
    // Options with an audio specifier aren't touched, though -b:a and -q:a look much like the
    // video's. The -crf:v goes just as a plain -crf would.
    QTest::newRow("the audio's rate stays") << words("ffmpeg -i in.mp4 -b:a 128k -q:a 3 -crf:v 20 out.mp4") << qint64(800000) << 0
                                            << words("ffmpeg -i in.mp4 -b:a 128k -q:a 3 -b:v 800k out.mp4");
}

void tst_rate_control::videoBitrate()
{
    QFETCH(QStringList, args);
    QFETCH(qint64, rate);
    QFETCH(int, pass);
    QTEST(WithVideoBitrate(args, rate, pass, QStringLiteral("/t/p")), "expected");
}

void tst_rate_control::frameTimingOfTheFfmpeg_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<FfmpegVersion>("ffmpeg");
    QTest::addColumn<int>("pass");
    QTest::addColumn<QStringList>("expected");

    // The rows step over the version where the option's name changes: 4.1 and 5.0 get -vsync, 5.1
    // and 7.1 get -fps_mode. The value, cfr or vfr, doesn't depend on the version.
    const QStringList mp4 = words("ffmpeg -i in.mp4 -c:v libx264 -crf 23 out.mp4");
    QTest::newRow("4.1 first pass: -vsync") << mp4 << FfmpegVersion{4, 1} << 1
                                            << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -vsync cfr -pass 1 -passlogfile /t/p -an -sn -f null -");
    QTest::newRow("4.1 second pass: -vsync") << mp4 << FfmpegVersion{4, 1} << 2
                                             << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -vsync cfr -pass 2 -passlogfile /t/p out.mp4");
    QTest::newRow("5.0 has no -fps_mode yet") << words("ffmpeg -i in.mp4 -c:v libx265 out.mkv") << FfmpegVersion{5, 0} << 2
                                              << words("ffmpeg -i in.mp4 -c:v libx265 -b:v 800k -vsync vfr -x265-params pass=2:stats=/t/p.log out.mkv");
    QTest::newRow("5.1: -fps_mode") << mp4 << FfmpegVersion{5, 1} << 2
                                    << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -fps_mode cfr -pass 2 -passlogfile /t/p out.mp4");
    QTest::newRow("7.1: -fps_mode") << mp4 << FfmpegVersion{7, 1} << 1
                                    << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -fps_mode cfr -pass 1 -passlogfile /t/p -an -sn -f null -");
    // A default FfmpegVersion stands for one that isn't known and is treated like a new one.
    QTest::newRow("not known: -fps_mode") << mp4 << FfmpegVersion{} << 2
                                          << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k -fps_mode cfr -pass 2 -passlogfile /t/p out.mp4");
    // What the command says itself isn't translated for the older ffmpeg: its -fps_mode stays as
    // written, and no -vsync joins it.
    QTest::newRow("4.1, the command's own -fps_mode stays") << words("ffmpeg -i in.mp4 -c:v libx264 -fps_mode vfr out.mp4")
                                                           << FfmpegVersion{4, 1} << 2
                                                           << words("ffmpeg -i in.mp4 -c:v libx264 -fps_mode vfr -b:v 800k -pass 2 -passlogfile /t/p out.mp4");
    // A single run has no other pass to agree with, so no frame timing is added whatever the
    // version.
    QTest::newRow("4.1, one pass: none") << mp4 << FfmpegVersion{4, 1} << 0 << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 800k out.mp4");
}

void tst_rate_control::frameTimingOfTheFfmpeg()
{
    QFETCH(QStringList, args);
    QFETCH(FfmpegVersion, ffmpeg);
    QFETCH(int, pass);
    // The rate is the same for all rows, hence the 800k in each expected command. videoBitrate()
    // leaves the last argument out, and its rows expect -fps_mode.
    QTEST(WithVideoBitrate(args, 800000, pass, QStringLiteral("/t/p"), ffmpeg), "expected");
}

void tst_rate_control::quality_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("expected");
    // A fraction is kept, 20.5 as it is, while the whole 18.0 of the next row is written 18. The
    // old -crf isn't changed in place: it is removed, and the new one goes in before the output.
    QTest::newRow("x264") << words("ffmpeg -i in.mp4 -c:v libx264 -preset slow -crf 23 -c:a aac out.mp4") << 20.5
                          << words("ffmpeg -i in.mp4 -c:v libx264 -preset slow -c:a aac -crf 20.5 out.mp4");
    QTest::newRow("x264 from a bitrate") << words("ffmpeg -i in.mp4 -c:v libx264 -b:v 2M out.mp4") << 18.0
                                         << words("ffmpeg -i in.mp4 -c:v libx264 -crf 18 out.mp4");
    // Without -b:v 0, libvpx-vp9 takes -crf as a limit on quality within a bitrate. The old 1M is
    // therefore replaced by a 0, not merely removed.
    QTest::newRow("vp9 wants -b:v 0") << words("ffmpeg -i in.mp4 -c:v libvpx-vp9 -b:v 1M out.webm") << 33.0
                                      << words("ffmpeg -i in.mp4 -c:v libvpx-vp9 -crf 33 -b:v 0 out.webm");
    QTest::newRow("mpeg4") << words("ffmpeg -i in.mp4 -c:v mpeg4 -qscale:v 5 out.avi") << 3.0
                           << words("ffmpeg -i in.mp4 -c:v mpeg4 -q:v 3 out.avi");
    // A crf inside -x265-params would compete with the -crf option, so that key is taken out and
    // the others are kept.
    QTest::newRow("x265 crf key goes") << words("ffmpeg -i in.mp4 -c:v libx265 -x265-params crf=20:aq-mode=3 out.mkv") << 24.0
                                       << words("ffmpeg -i in.mp4 -c:v libx265 -crf 24 -x265-params aq-mode=3 out.mkv");
    // A quality gives no rate to measure the cap against, so -maxrate and -bufsize stay, unlike a
    // low cap in the bitrate rows.
    QTest::newRow("a cap stays") << words("ffmpeg -i in.mp4 -c:v libx264 -crf 23 -maxrate 2M -bufsize 4M out.mp4") << 21.0
                                 << words("ffmpeg -i in.mp4 -c:v libx264 -crf 21 -maxrate 2M -bufsize 4M out.mp4");
    // For an encoder that isn't in the table the command comes back word for word, with no error
    // to tell the caller that the value wasn't used.
    QTest::newRow("no knob: unchanged") << words("ffmpeg -i in.mp4 -c:v h264_nvenc out.mp4") << 20.0
                                        << words("ffmpeg -i in.mp4 -c:v h264_nvenc out.mp4");
}

void tst_rate_control::quality()
{
    QFETCH(QStringList, args);
    QFETCH(double, value);
    QTEST(WithQuality(args, value), "expected");
}

void tst_rate_control::audioBitrate_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("rate");
    QTest::addColumn<QStringList>("expected");
    // A -q:a asks for a variable rate and would compete with -b:a, so it is removed.
    QTest::newRow("-q:a goes") << words("ffmpeg -i in.mp4 -vn -sn -c:a libmp3lame -q:a 2 out.mp3") << qint64(96000)
                               << words("ffmpeg -i in.mp4 -vn -sn -c:a libmp3lame -b:a 96k out.mp3");
    QTest::newRow("-b:a replaced") << words("ffmpeg -i in.mp4 -vn -c:a aac -b:a 192k out.m4a") << qint64(64500)
                                   << words("ffmpeg -i in.mp4 -vn -c:a aac -b:a 64500 out.m4a");
    // The older spellings -ab and -aq are recognised too, and one -b:a takes the place of both.
    QTest::newRow("-ab and -aq") << words("ffmpeg -i in.mp4 -ab 128k -aq 4 out.mp3") << qint64(32000)
                                 << words("ffmpeg -i in.mp4 -b:a 32k out.mp3");
}

void tst_rate_control::audioBitrate()
{
    QFETCH(QStringList, args);
    QFETCH(qint64, rate);
    QTEST(WithAudioBitrate(args, rate), "expected");
}

void tst_rate_control::overwrite()
{
    // The -n forbids overwriting and contradicts -y, so it can't stay beside it.
    QCOMPARE(WithOverwrite(words("ffmpeg -n -i in.mp4 -c:v libx264 out.mp4")),
             words("ffmpeg -y -i in.mp4 -c:v libx264 out.mp4"));
    // A command that already has its -y isn't given another, and the -y in the last place, where
    // the output stands, is left alone.
    QCOMPARE(WithOverwrite(words("ffmpeg -y -i in.mp4 -y")), words("ffmpeg -y -i in.mp4 -y"));
}

void tst_rate_control::bitrateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("bits"); // -1: none
    QTest::newRow("k") << "160k" << qint64(160000);
    QTest::newRow("K") << "96K" << qint64(96000);
    // The suffixes count in thousands, not in 1024s: 1.5 times 1000000 is 1500000.
    QTest::newRow("M with a fraction") << "1.5M" << qint64(1500000);
    QTest::newRow("plain") << "128000" << qint64(128000);
    // Zero is a bitrate that was read, not a failure; commands such as -b:v 0 rely on the
    // difference.
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("not one") << "fast" << qint64(-1);
    QTest::newRow("negative") << "-5k" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void tst_rate_control::bitrateText()
{
    QFETCH(QString, text);
    // The -1 can stand for "none" because a negative text is itself refused, as the -5k row
    // checks.
    QTEST(ReadBitrate(text).value_or(-1), "bits");
}

void tst_rate_control::table()
{
    // Every quality knob's range is a range, and its default lies in it.
    for (const VideoEncoder &e : KnownVideoEncoders()) {
        // Looking each entry up by its own name shows that the list and the lookup agree.
        QVERIFY2(FindVideoEncoder(e.name) != nullptr, qPrintable(e.name));
        if (!e.hasQuality())
            continue;
        // Low and high are the plain numeric ends, whichever of them is the better one; the
        // direction is kept apart in lowerIsBetter.
        QVERIFY2(e.qualityLow < e.qualityHigh, qPrintable(e.name));
        QVERIFY2(e.qualityDefault >= e.qualityLow && e.qualityDefault <= e.qualityHigh, qPrintable(e.name));
    }
    // The rows above that expect UnknownEncoder, and the one that expects an unchanged command,
    // rest on this encoder staying out of the table. Whoever adds it must give them another.
    QVERIFY(FindVideoEncoder(QStringLiteral("h264_nvenc")) == nullptr);
    // This entry is what the x265 rows rest on, where the passes go into -x265-params.
    QCOMPARE(FindVideoEncoder(QStringLiteral("libx265"))->twoPass, TwoPass::X265Params);
    // Theora's quality grows with its value, so code that picks a better or cheaper value has to
    // look at this flag.
    QVERIFY(!FindVideoEncoder(QStringLiteral("libtheora"))->lowerIsBetter);
    QVERIFY(FindAudioEncoder(QStringLiteral("flac"))->lossless);
    QCOMPARE(FindAudioEncoder(QStringLiteral("aac"))->defaultBitrate, qint64(128000));
}

// Makes a main() without a GUI application, so the tests need no display. The class with Q_OBJECT
// is defined in a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_rate_control)
#include "tst_rate_control.moc"
