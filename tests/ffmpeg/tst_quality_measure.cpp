// A measuring run's arguments and the reading of its figure: ffmpeg's ssim and libvmaf result
// lines, and whether the ffmpeg at hand can make VMAF at all.
#include "TestEnv.h"

#include "ffmpeg/QualityMeasure.h"

#include <QtTest>

#include <cmath>

using QualityMeasure::Metric;

namespace {

// A missing file ends the whole program through qFatal. QVERIFY cannot be used here, since on
// failure it returns without a value and this function has to return a string.
QString testData(const QString &name)
{
    const QString path = QStringLiteral(HARVOLT_TEST_DATA_DIR "/") + name;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// ffmpeg ends its progress updates with a carriage return alone, so splitting at newlines only
// would glue them to the line that follows. Skipping empty parts also absorbs the gap inside
// "\r\n".
QStringList lines(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
}

} // namespace

// severalInOneRun() is the one test that runs ffmpeg, and it needs libx264 in it. The others work
// on fixed strings and recorded output.
class tst_quality_measure : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data()
    {
        // Zero means "not limited": a begin of 0 leaves out -ss and seconds of 0 leaves out -t.
        // Other values are written with three decimals, so 12.5 becomes 12.500.
        QTest::addColumn<double>("begin");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("metric");
        QTest::addColumn<QStringList>("head");
        QTest::addColumn<QString>("compare");
        QTest::newRow("a sample's stretch") << 12.5 << 4.0 << int(Metric::Ssim)
                                            << QStringList{"ffmpeg", "-nostdin", "-ss", "12.500", "-t", "4.000"}
                                            << QStringLiteral("[dist][ref]ssim=shortest=1");
        QTest::newRow("a whole output") << 0.0 << 0.0 << int(Metric::Ssim) << QStringList{"ffmpeg", "-nostdin"}
                                        << QStringLiteral("[dist][ref]ssim=shortest=1");
        QTest::newRow("a range to the end") << 3.0 << 0.0 << int(Metric::Ssim)
                                            << QStringList{"ffmpeg", "-nostdin", "-ss", "3.000"}
                                            << QStringLiteral("[dist][ref]ssim=shortest=1");
        QTest::newRow("vmaf") << 0.0 << 2.25 << int(Metric::Vmaf) << QStringList{"ffmpeg", "-nostdin", "-t", "2.250"}
                              << QStringLiteral("[dist][ref]libvmaf");
    }

    void arguments()
    {
        QFETCH(double, begin);
        QFETCH(double, seconds);
        QFETCH(int, metric);
        QFETCH(QStringList, head);
        QFETCH(QString, compare);
        QualityMeasure::Request request;
        request.reference = QStringLiteral("/m/in put.mp4");
        request.distorted = QStringLiteral("/t/sample-1.mkv");
        request.begin = begin;
        request.seconds = seconds;
        request.metric = Metric(metric);
        // ffmpeg applies -ss and -t to the input that follows them, so only the reference is cut;
        // the distorted file is read from its start. scale2ref resizes the reference to the
        // distorted picture's size, and setpts starts both streams at zero so that frames pair up.
        // The distorted stream goes first into the comparison, the order libvmaf expects. The
        // space in the file name shows that a path stays a single argument without quoting.
        const QStringList expected = head
                                     + QStringList{"-i", "/m/in put.mp4", "-i", "/t/sample-1.mkv", "-lavfi",
                                                   "[0:v][1:v]scale2ref=flags=bicubic[r][d];"
                                                   "[r]format=yuv420p,setpts=PTS-STARTPTS[ref];"
                                                   "[d]format=yuv420p,setpts=PTS-STARTPTS[dist];"
                                                       + compare,
                                                   "-an", "-sn", "-f", "null", "-"};
        QCOMPARE(QualityMeasure::Arguments(request), expected);
    }

    void ssimLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("all");
        QTest::addColumn<double>("allDb");
        QTest::newRow("ffmpeg 5.1") << QStringLiteral("[Parsed_ssim_5 @ 0x56524924d640] SSIM Y:0.978785 (16.733506) "
                                                      "U:0.982338 (17.529520) V:0.985218 (18.302544) All:0.980449 (17.088310)")
                                    << true << 0.978785 << 0.980449 << 17.088310;
        QTest::newRow("without the prefix") << QStringLiteral("SSIM Y:0.98 (16.9) U:0.97 (15.2) V:0.99 (20.0) All:0.9876 (19.08)")
                                            << true << 0.98 << 0.9876 << 19.08;
        // Equal pictures have no error, so the decibel figure is infinite; "inf" has to be read as
        // a number and not refused.
        QTest::newRow("identical pictures") << QStringLiteral("[Parsed_ssim_4 @ 0x1] SSIM Y:1.000000 (inf) U:1.000000 (inf) "
                                                              "V:1.000000 (inf) All:1.000000 (inf)")
                                            << true << 1.0 << 1.0 << qInf();
        // Without the U and V figures the line is refused as a whole, although Y and All are
        // readable.
        QTest::newRow("gray only") << QStringLiteral("SSIM Y:0.5 (3.0) All:0.5 (3.0)") << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("a progress line") << QStringLiteral("frame=   75 fps=0.0 q=-0.0 Lsize=N/A time=00:00:03.00")
                                         << false << 0.0 << 0.0 << 0.0;
        // SSIM cannot exceed 1, so a larger figure marks the line as something else.
        QTest::newRow("above one") << QStringLiteral("SSIM Y:1.5 (1) U:0.9 (1) V:0.9 (1) All:0.9 (1)") << false << 0.0 << 0.0
                                   << 0.0;
        QTest::newRow("not a number") << QStringLiteral("SSIM Y:0.9.1 (1) U:0.9 (1) V:0.9 (1) All:0.9 (1)") << false << 0.0
                                      << 0.0 << 0.0;
    }

    void ssimLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, read);
        QFETCH(double, y);
        QFETCH(double, all);
        QFETCH(double, allDb);
        const std::optional<QualityMeasure::Ssim> ssim = QualityMeasure::ReadSsimLine(line);
        QCOMPARE(ssim.has_value(), read);
        if (!read)
            return;
        QCOMPARE(ssim->y, y);
        QCOMPARE(ssim->all, all);
        // Infinity is checked by its kind, because a comparison by difference would compute inf -
        // inf, which is NaN.
        if (std::isinf(allDb))
            QVERIFY(std::isinf(ssim->allDb));
        else
            QCOMPARE(ssim->allDb, allDb);
    }

    void vmafLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("score"); // -1: none
        QTest::newRow("libvmaf") << QStringLiteral("[libvmaf @ 0x55d0c8a0e3c0] VMAF score: 93.504806") << 93.504806;
        QTest::newRow("perfect") << QStringLiteral("VMAF score: 100.000000") << 100.0;
        QTest::newRow("ssim") << QStringLiteral("SSIM Y:0.98 (16.9) U:0.97 (15.2) V:0.99 (20.0) All:0.9876 (19.08)") << -1.0;
        // VMAF scores run from 0 to 100; a figure outside that range counts as no result. That
        // also leaves -1 free to mean "none" in this table.
        QTest::newRow("beyond") << QStringLiteral("VMAF score: 120") << -1.0;
    }

    void vmafLine()
    {
        QFETCH(QString, line);
        QFETCH(double, score);
        const std::optional<double> read = QualityMeasure::ReadVmafLine(line);
        QCOMPARE(read.has_value(), score >= 0);
        if (read)
            QCOMPARE(*read, score);
    }

    // A whole recorded run: the figure is its last line's.
    void recordedRun()
    {
        const QStringList run = lines(testData(QStringLiteral("ffmpeg-5.1/measure-ssim.txt")));
        QCOMPARE(QualityMeasure::ReadScore(run, Metric::Ssim), std::optional<double>(0.980449));
        QCOMPARE(QualityMeasure::ReadScore(run, Metric::Vmaf), std::nullopt);
        // Without its last line the recording holds no figure, and the answer is nullopt rather
        // than a score of 0, which would read as a very bad picture.
        QCOMPARE(QualityMeasure::ReadScore(run.mid(0, run.size() - 1), Metric::Ssim), std::nullopt);
        QCOMPARE(QualityMeasure::ReadScore({}, Metric::Ssim), std::nullopt);
    }

    // Several measures in one run give each the figure it gives alone, in the requests' order
    // whatever order ffmpeg prints them in.
    void severalInOneRun()
    {
        TestEnv::Sandbox sandbox;
        // FFV1 is lossless, so the samples made below are the only source of quality loss against
        // this clip.
        const QString input = TestEnv::makeClip(sandbox.workDir() + QStringLiteral("/in.mkv"), 6, false,
                                                QStringLiteral("320x240"), {QStringLiteral("-c:v"), QStringLiteral("ffv1")},
                                                QStringLiteral("testsrc2"));
        QVERIFY(!input.isEmpty());
        std::vector<QualityMeasure::Request> requests;
        std::vector<double> alone;
        // The qualities are neither rising nor falling, so figures returned in reversed or sorted
        // order would not match the requests.
        for (const int crf : {45, 10, 30}) {
            // Taken before the request is added, so the three samples begin at 0, 2 and 4 seconds.
            // The same begin goes into the request, which lines each sample up with its own
            // stretch of the reference.
            const double begin = double(requests.size()) * 2;
            const QString sample = sandbox.workDir() + QStringLiteral("/sample-%1.mkv").arg(crf);
            int rc = -1;
            TestEnv::runTool(QStringLiteral("ffmpeg"),
                             {"-nostdin", "-y", "-ss", QString::number(begin), "-t", "2", "-i", input, "-c:v", "libx264", "-crf",
                              QString::number(crf), sample},
                             &rc);
            QCOMPARE(rc, 0);
            QualityMeasure::Request request;
            request.reference = input;
            request.begin = begin;
            request.seconds = 2;
            request.distorted = sample;
            requests.push_back(request);
            // The metric is left at the request's default, which has to be SSIM for the reading
            // below to work. The first argument is the program name, and mid(1) drops it because
            // runTool takes that separately.
            const QStringList args = QualityMeasure::Arguments(request);
            const std::optional<double> score =
                QualityMeasure::ReadScore(lines(TestEnv::runTool(QStringLiteral("ffmpeg"), args.mid(1), &rc)), Metric::Ssim);
            QCOMPARE(rc, 0);
            QVERIFY(score);
            alone.push_back(*score);
        }
        int rc = -1;
        const QStringList args = QualityMeasure::Arguments(requests);
        const QStringList run = lines(TestEnv::runTool(QStringLiteral("ffmpeg"), args.mid(1), &rc));
        QCOMPARE(rc, 0);
        // Only the last eight lines are passed on, so all three figures have to be found within
        // that short tail of the output.
        const std::optional<std::vector<double>> together = QualityMeasure::ReadScores(run.mid(run.size() - 8), Metric::Ssim, 3);
        QVERIFY(together);
        QCOMPARE(together->size(), size_t(3));
        // ffmpeg prints SSIM with six decimals, so this tolerance in effect asks for the same
        // printed figure.
        for (size_t i = 0; i < alone.size(); ++i)
            QVERIFY2(std::abs((*together)[i] - alone[i]) < 1e-6, qPrintable(QString::number((*together)[i])));
        // A lower crf means better quality, so 10 beats 30 and 30 beats 45. This also proves the
        // three figures differ, without which the comparison above could not reveal a wrong order.
        QVERIFY(alone[1] > alone[2] && alone[2] > alone[0]);
        // One figure missing: none.
        QCOMPARE(QualityMeasure::ReadScores(run, Metric::Ssim, 4), std::nullopt);
    }

    void chooseMetric_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("metric");
        QTest::addColumn<bool>("listsSsim");
        const QString debian = testData(QStringLiteral("ffmpeg-5.1/filters.txt"));
        QTest::newRow("Debian's 5.1: no libvmaf") << debian << int(Metric::Ssim) << true;
        QTest::newRow("with libvmaf") << debian + QStringLiteral(" ... libvmaf           VV->V      Calculate the VMAF between two video streams.\n")
                                      << int(Metric::Vmaf) << true;
        // Here the flags column has two characters instead of three, so a filter's name cannot be
        // looked for at a fixed position.
        QTest::newRow("ffmpeg 4's flags") << QStringLiteral("Filters:\n TS ssim              VV->V      Calculate the SSIM between two video streams.\n"
                                                            " .. libvmaf           VV->V      Calculate the VMAF between two video streams.\n")
                                          << int(Metric::Vmaf) << true;
        // Only the name column counts: libvmaf in a description, or a filter whose name merely
        // contains vmaf, does not make the metric available.
        QTest::newRow("only named in a description")
            << QStringLiteral(" ... vmafmotion        V->V       Calculate the VMAF Motion score, unlike libvmaf.\n") << int(Metric::Ssim)
            << false;
        // SSIM is the fallback even for an empty listing, so being chosen does not mean that
        // ffmpeg has it; ListsFilter answers that question separately.
        QTest::newRow("nothing") << QString() << int(Metric::Ssim) << false;
    }

    void chooseMetric()
    {
        QFETCH(QString, listing);
        QFETCH(int, metric);
        QFETCH(bool, listsSsim);
        QCOMPARE(int(QualityMeasure::ChooseMetric(listing)), metric);
        QCOMPARE(QualityMeasure::ListsFilter(listing, QStringLiteral("ssim")), listsSsim);
    }
};

QTEST_GUILESS_MAIN(tst_quality_measure)
#include "tst_quality_measure.moc"
