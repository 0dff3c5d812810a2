// Which presets' commands can take a size or a quality goal, read from their templates.
#include "ffmpeg/GoalFit.h"

#include <QtTest>

// A test table stores its columns by meta type, so the enum is declared to Qt before addColumn and
// QFETCH use it below.
Q_DECLARE_METATYPE(GoalFit::Reason)

class tst_goal_fit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void asPresetAlwaysFits();
};

void tst_goal_fit::fit_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<GoalFit::Reason>("refusal");
    QTest::addColumn<QString>("encoder");

    using R = GoalFit::Reason;
    // The goal kinds travel through the table as plain ints, which need no declaration of their
    // own; fit() casts them back to JobGoal::Kind.
    const int size = int(JobGoal::Kind::Size);
    const int quality = int(JobGoal::Kind::Quality);
    const QString x264 = QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -preset medium -crf 23 -c:a aac -b:a 160k "
                                        "[InpuFilePath]h264[InputFileName].mp4");
    const QString vp9 = QStringLiteral("ffmpeg -i [InputFile] -c:v libvpx-vp9 -crf 32 -b:v 0 -c:a libopus "
                                       "[InpuFilePath]vp9[InputFileName].webm");
    // A bare -c covers every stream, so this command re-encodes nothing. The question marks make
    // both maps optional, so ffmpeg accepts an input that lacks one of the two.
    const QString copy = QStringLiteral("ffmpeg -i [InputFile] -map 0:v? -map 0:a? -c copy [InpuFilePath]copy[InputFileName].mkv");
    const QString mp3 = QStringLiteral("ffmpeg -i [InputFile] -vn -sn -c:a libmp3lame -q:a 2 [InpuFilePath]a[InputFileName].mp3");
    const QString unknown = QStringLiteral("ffmpeg -i [InputFile] -c:v prores_ks [InpuFilePath]p[InputFileName].mov");
    QTest::newRow("x264, size") << x264 << size << R::None << QString();
    QTest::newRow("x264, quality") << x264 << quality << R::None << QString();
    QTest::newRow("vp9, quality") << vp9 << quality << R::None << QString();
    QTest::newRow("x265 by -vcodec") << QStringLiteral("ffmpeg -i [InputFile] -vcodec libx265 out.mkv") << size << R::None
                                     << QString();
    QTest::newRow("av1") << QStringLiteral("ffmpeg -i [InputFile] -c:v libaom-av1 out.mkv") << quality << R::None << QString();
    QTest::newRow("mpeg4, the output in the input's folder")
        << QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]q[InputFileName].avi") << size << R::None << QString();
    QTest::newRow("copy, size") << copy << size << R::StreamCopy << QStringLiteral("copy");
    QTest::newRow("copy, quality") << copy << quality << R::StreamCopy << QStringLiteral("copy");
    // The later -c:a aac replaces the general -c for audio alone. Video is still copied, so a size
    // goal is refused and "copy" is the name reported.
    QTest::newRow("video copied, audio encoded") << QStringLiteral("ffmpeg -i [InputFile] -c copy -c:a aac out.mkv") << size
                                                 << R::StreamCopy << QStringLiteral("copy");
    QTest::newRow("unknown encoder") << unknown << size << R::UnknownEncoder << QStringLiteral("prores_ks");
    QTest::newRow("unknown encoder, quality") << unknown << quality << R::UnknownEncoder << QStringLiteral("prores_ks");
    // Without a -c:v, ffmpeg takes the default encoder of the mp4 container. That counts as a fit,
    // and no encoder name is reported.
    QTest::newRow("the container's own encoder") << QStringLiteral("ffmpeg -i [InputFile] out.mp4") << size << R::None
                                                 << QString();
    // Options before -i belong to the input, so prores here picks a decoder. Were it read as the
    // output's encoder, a refusal like the one for prores_ks would be expected instead.
    QTest::newRow("an input's decoder is no encoder")
        << QStringLiteral("ffmpeg -c:v prores -i [InputFile] out.mp4") << size << R::None << QString();
    // The same command gets two answers: audio can be brought to a size, but a quality goal is
    // refused because -vn leaves no video to apply it to.
    QTest::newRow("audio only, size") << mp3 << size << R::None << QString();
    QTest::newRow("audio only, quality") << mp3 << quality << R::AudioOnly << QString();
    QTest::newRow("no command") << QString() << size << R::NoCommand << QString();
    // libx264 fits a size goal in the first row, so the refusal here comes from the output alone:
    // "-" is standard output, not a file.
    QTest::newRow("standard output") << QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -f matroska -") << size
                                     << R::NoPlainOutput << QString();
    QTest::newRow("audio only, copied") << QStringLiteral("ffmpeg -i [InputFile] -vn -c:a copy out.m4a") << size
                                        << R::StreamCopy << QStringLiteral("copy");
    // FLAC's size follows from the sound itself, so there is no bitrate to set for a wanted size.
    // The refusal names the audio encoder.
    QTest::newRow("audio only, lossless") << QStringLiteral("ffmpeg -i [InputFile] -vn -c:a flac out.flac") << size
                                          << R::LosslessAudio << QStringLiteral("flac");
}

void tst_goal_fit::fit()
{
    QFETCH(QString, command);
    QFETCH(int, kind);
    QFETCH(GoalFit::Reason, refusal);
    QFETCH(QString, encoder);
    const GoalFit fit = FitGoal(command, JobGoal::Kind(kind));
    QCOMPARE(fit.reason, refusal);
    QCOMPARE(fit.encoder, encoder);
    QCOMPARE(fit.available(), refusal == GoalFit::Reason::None);
}

// AsPreset sets no goal of its own. The two commands are of the sort refused above, a stream copy
// and an empty command, and both must be accepted here.
void tst_goal_fit::asPresetAlwaysFits()
{
    QVERIFY(FitGoal(QStringLiteral("ffmpeg -i [InputFile] -c copy out.mkv"), JobGoal::Kind::AsPreset).available());
    QVERIFY(FitGoal(QString(), JobGoal::Kind::AsPreset).available());
}

QTEST_GUILESS_MAIN(tst_goal_fit)
#include "tst_goal_fit.moc"
