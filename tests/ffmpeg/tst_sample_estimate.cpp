// A preview's sample as arithmetic and argument lists: which stretch, what its runs say, what it
// predicts. Recorded runs are read by QFINDTESTDATA.
#include "ffmpeg/SampleEstimate.h"

#include <QFile>
#include <QtTest>

using namespace SampleEstimate;

// QtTest keeps a row's cells as QVariant, so a type outside Qt's own needs this before addColumn
// and QFETCH can use it.
Q_DECLARE_METATYPE(SampleEstimate::Span)
Q_DECLARE_METATYPE(QList<SampleEstimate::RunTiming>)
Q_DECLARE_METATYPE(JobGoal)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QStringList recordedLines(const QString &path)
{
    // A recording that can't be opened gives an empty list. The rows built on one expect a figure,
    // so a missing file fails there and does not pass unnoticed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

} // namespace

// The cases follow a preview's sample in the order it is worked out: choose the stretch, name the
// sample file, rewrite the command and its goal, read the figures from the runs' output, then
// predict the whole. They work on values and text alone and start no process, so the expected
// numbers can be checked by hand.
class tst_sample_estimate : public QObject
{
    Q_OBJECT

private slots:
    void span_data()
    {
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("whole");
        // The sample is centred: (60 - 10) / 2 = 25.
        QTest::newRow("whole input: around its middle") << 0.0 << 60.0 << 25.0 << 10.0 << false;
        // A beginning of 0 is treated as the whole input is: (30 - 10) / 2 = 10.
        QTest::newRow("range from 0: around its middle") << 0.0 << 30.0 << 10.0 << 10.0 << false;
        // With a beginning other than 0 the sample is not centred but starts where the range does.
        QTest::newRow("range begun later: from its beginning") << 42.5 << 100.0 << 42.5 << 10.0 << false;
        // The boundary: a length of exactly 10 s is taken whole, so nothing has to be scaled up
        // later.
        QTest::newRow("just a sample long") << 0.0 << 10.0 << 0.0 << 10.0 << true;
        QTest::newRow("shorter: the whole input") << 0.0 << 4.2 << 0.0 << 4.2 << true;
        QTest::newRow("shorter range begun later") << 20.0 << 5.0 << 20.0 << 5.0 << true;
        // A length of zero still gives a valid span, empty and marked whole.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0.0 << true;
    }

    void span()
    {
        QFETCH(double, begin);
        QFETCH(double, length);
        QFETCH(double, start);
        QFETCH(double, seconds);
        QFETCH(bool, whole);
        const Span chosen = ChooseSpan(begin, length);
        QCOMPARE(chosen.start, start);
        QCOMPARE(chosen.seconds, seconds);
        QCOMPARE(chosen.whole, whole);
    }

    void sampleFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("sample");
        QTest::newRow("mkv") << "/videos/_clip.mkv" << "sample.mkv";
        // The extension is taken over as typed, capitals included.
        QTest::newRow("case kept") << "/videos/Clip.MP4" << "sample.MP4";
        // Only what follows the last dot counts as the extension.
        QTest::newRow("two dots") << "/videos/a.b.webm" << "sample.webm";
        // Without an extension no dot is left hanging after the name.
        QTest::newRow("none") << "/videos/out" << "sample";
    }

    void sampleFile()
    {
        QFETCH(QString, output);
        QFETCH(QString, sample);
        QCOMPARE(SampleFileName(output), sample);
    }

    void arguments()
    {
        // The command already has its -ss and -t. They must come through untouched, since only the
        // last argument, the output, is replaced.
        const QStringList command{"ffmpeg", "-ss", "10.000", "-t", "00:00:10", "-i", "in.mp4", "-c:v", "libx264", "/v/out.mp4"};
        QStringList expected = command;
        expected.last() = "/tmp/s/sample.mp4";
        QCOMPARE(SampleArguments(command, "/tmp/s/sample.mp4"), expected);
        // A lone program names no output to replace.
        QCOMPARE(SampleArguments({"ffmpeg"}, "/tmp/s/sample"), QStringList{"ffmpeg"});
    }

    void goal_data()
    {
        QTest::addColumn<JobGoal>("goal");
        QTest::addColumn<double>("sample");
        QTest::addColumn<double>("whole");
        QTest::addColumn<JobGoal>("expected");
        // The size shrinks with the length: 100,000,000 * 10 / 1000 = 1,000,000 bytes.
        QTest::newRow("size scaled") << JobGoal::size(100'000'000) << 10.0 << 1000.0 << JobGoal::size(1'000'000);
        // When sample and whole are equally long the ratio is 1 and the goal stays as it was.
        QTest::newRow("size of a whole sample") << JobGoal::size(5'000'000) << 4.0 << 4.0 << JobGoal::size(5'000'000);
        // A goal that names no size has nothing to scale, so this row and the next expect it back
        // unchanged whatever the lengths.
        QTest::newRow("as the preset says") << JobGoal::asPreset() << 10.0 << 60.0 << JobGoal::asPreset();
        QTest::newRow("quality kept") << JobGoal::quality(JobGoal::Level::High) << 10.0 << 60.0
                                      << JobGoal::quality(JobGoal::Level::High);
    }

    void goal()
    {
        QFETCH(JobGoal, goal);
        QFETCH(double, sample);
        QFETCH(double, whole);
        QFETCH(JobGoal, expected);
        QCOMPARE(SampleGoal(goal, sample, whole), expected);
    }

    void measureArguments()
    {
        // The span starts at 12.5 s, so a start rounded to whole seconds would show up below.
        const QStringList args = MeasureArguments("/tmp/s/sample.mkv", "/v/in.mp4", {12.5, 10, false});
        QCOMPARE(args.first(), QStringLiteral("exes\\ffmpeg"));
        // The same stretch of the input, seeked before it is opened, and the sample from its start.
        const qsizetype sample = args.indexOf("/tmp/s/sample.mkv");
        const qsizetype input = args.indexOf("/v/in.mp4");
        // This also rules out indexOf's -1 for either path. The order matters because -ss and -t
        // apply to the input that follows them.
        QVERIFY(input > 0 && sample > input);
        // Only the options ahead of the input are searched, so an -ss placed for the sample could
        // not satisfy the checks.
        const QStringList before = args.mid(0, input);
        // If -ss were missing, indexOf's -1 plus 1 would pick the program's name, which reads as 0
        // and fails the comparison. The same holds for -t.
        QCOMPARE(before.value(before.indexOf("-ss") + 1).toDouble(), 12.5);
        QCOMPARE(before.value(before.indexOf("-t") + 1).toDouble(), 10.0);
        QVERIFY(args.join(u' ').contains("ssim"));
        // The null muxer discards the frames: the run is made for the figures it prints and leaves
        // no file.
        QCOMPARE(args.mid(args.size() - 3), (QStringList{"-f", "null", "-"}));
    }

    void ssim_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::optional<double>>("ssim");
        QTest::newRow("recorded") << recordedLines(QFINDTESTDATA("../data/ffmpeg-5.1/ssim-sample.txt"))
                                  << std::optional<double>(0.996012);
        // Two reports, then an unrelated line: the later All value counts, neither the first one
        // nor the Y value before it.
        QTest::newRow("the last report")
            << QStringList{"[Parsed_ssim_1 @ 0x1] SSIM Y:0.9 (10) U:0.9 (10) V:0.9 (10) All:0.900000 (10.0)",
                           "[Parsed_ssim_1 @ 0x1] SSIM Y:0.95 (13) U:0.96 (14) V:0.97 (15) All:0.955000 (13.5)",
                           "video:23kB audio:0kB"}
            << std::optional<double>(0.955);
        QTest::newRow("none") << QStringList{"Conversion failed!"} << std::optional<double>();
        // "nan" could be parsed as a floating-point value, but it is no measurement and must come
        // back as nothing.
        QTest::newRow("not a number") << QStringList{"SSIM Y:nan All:nan (inf)"} << std::optional<double>();
    }

    void ssim()
    {
        QFETCH(QStringList, lines);
        QFETCH(std::optional<double>, ssim);
        QCOMPARE(ReadSsim(lines), ssim);
    }

    void speed_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::optional<double>>("speed");
        QTest::newRow("recorded") << recordedLines(QFINDTESTDATA("../data/ffmpeg-5.1/encode-sample.txt"))
                                  << std::optional<double>(32.4);
        // ffmpeg pads its figures, so blanks may stand between the equals sign and the number.
        QTest::newRow("spaces after =") << QStringList{"frame= 10 time=00:00:01.00 bitrate= 1kbits/s speed=   3x"}
                                        << std::optional<double>(3);
        // The key is there but its value isn't a number, which must read as no speed and not as 0,
        // since a speed is divided by later.
        QTest::newRow("not told") << QStringList{"frame= 10 time=00:00:01.00 speed=N/A"} << std::optional<double>();
        QTest::newRow("none") << QStringList{"Output #0, matroska"} << std::optional<double>();
    }

    void speed()
    {
        QFETCH(QStringList, lines);
        QFETCH(std::optional<double>, speed);
        QCOMPARE(ReadSpeed(lines), speed);
    }

    void time_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("seconds");
        QTest::newRow("progress") << "frame=   50 fps=0.0 q=-1.0 size= 33kB time=00:00:02.02 bitrate= 132.4kbits/s"
                                  << std::optional<double>(2.02);
        // One piece of text may hold several status lines parted by carriage returns. The last
        // counts: 1 min 3.5 s = 63.5 s.
        QTest::newRow("the last of two") << "time=00:00:01.00 speed=1x\rframe= 9 time=00:01:03.50 speed=2x"
                                         << std::optional<double>(63.5);
        QTest::newRow("none") << "Stream mapping:" << std::optional<double>();
    }

    void time()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, seconds);
        const std::optional<double> read = ReadTime(text);
        // Whether there is a time is compared first, so that once read holds a value, seconds can
        // be dereferenced too.
        QCOMPARE(read.has_value(), seconds.has_value());
        if (read)
            QVERIFY(qAbs(*read - *seconds) < 1e-9);
    }

    void predict_data()
    {
        QTest::addColumn<Span>("span");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<double>("whole");
        QTest::addColumn<QList<RunTiming>>("runs");
        QTest::addColumn<qint64>("predictedBytes");
        QTest::addColumn<double>("predictedSeconds");
        // 10 s of 120 s: twelve times the sample, the time from ffmpeg's speed, not the wall clock
        // with its start-up.
        QTest::newRow("by speed") << Span{55, 10, false} << qint64(1'000'000) << 120.0
                                  << QList<RunTiming>{{10, 5.0, 2.3}} << qint64(12'000'000) << 24.0;
        // A run's three figures are the seconds it covered, its speed and its wall-clock seconds.
        // With no speed the last is scaled: 1.5 * 60 / 10 = 9 s. The bytes go the same way:
        // 500,000 * 6.
        QTest::newRow("wall clock without speed") << Span{55, 10, false} << qint64(500'000) << 60.0
                                                  << QList<RunTiming>{{10, std::nullopt, 1.5}} << qint64(3'000'000) << 9.0;
        // Each pass takes its own time over the whole: 100 / 20 + 100 / 10 = 15 s. The wall
        // clocks, 1 s and 2 s, would have given 30.
        QTest::newRow("two passes summed") << Span{0, 10, false} << qint64(100) << 100.0
                                           << QList<RunTiming>{{10, 20.0, 1}, {10, 10.0, 2}} << qint64(1000) << 15.0;
        // The sample is already the full output, so its bytes stand unscaled. The time still comes
        // from the speed: 4 / 8 = 0.5 s.
        QTest::newRow("the whole input") << Span{0, 4, true} << qint64(40'000) << 4.0 << QList<RunTiming>{{4, 8.0, 1}}
                                         << qint64(40'000) << 0.5;
        // -1 stands for a time that can't be told. The size doesn't depend on the runs and is
        // still predicted.
        QTest::newRow("no runs told") << Span{0, 4, true} << qint64(40'000) << 4.0 << QList<RunTiming>{} << qint64(40'000)
                                      << -1.0;
    }

    void predict()
    {
        QFETCH(Span, span);
        QFETCH(qint64, bytes);
        QFETCH(double, whole);
        QFETCH(QList<RunTiming>, runs);
        QFETCH(qint64, predictedBytes);
        QFETCH(double, predictedSeconds);
        const Figures figures = Predict(span, bytes, whole, runs);
        // The span, the sample's bytes and the whole length are handed through unchanged beside
        // the predictions.
        QCOMPARE(figures.span, span);
        QCOMPARE(figures.sampleBytes, bytes);
        QCOMPARE(figures.wholeSeconds, whole);
        QCOMPARE(figures.predictedBytes, predictedBytes);
        // Quotients and sums of doubles are compared within a tiny margin, and the figure itself
        // is printed on a mismatch.
        QVERIFY2(qAbs(figures.predictedSeconds - predictedSeconds) < 1e-9, qPrintable(QString::number(figures.predictedSeconds)));
    }
};

QTEST_GUILESS_MAIN(tst_sample_estimate)
#include "tst_sample_estimate.moc"
