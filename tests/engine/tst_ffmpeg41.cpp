// The program's own runs with an older ffmpeg: the static 4.1 of the npm package
// @ffmpeg-installer/linux-x64, put in the tools' folder, runs a plain conversion with its
// progress, a size goal's two passes, a quality goal's search, the command line's --verify and a
// thumbnail. The binary is $HARVOLT_FFMPEG41, else where scripts/test.sh installs it in the build
// tree; without it the test is skipped, unless HARVOLT_REQUIRE_FFMPEG41=1 or CI is set, where it
// fails with the reason the install gave.
#include "ProcessWatch.h"
#include "TestEnv.h"
#include "TestJobContext.h"

#include "core/File_Unit.h"
#include "engine/ConversionJob.h"
#include "ffmpeg/FfmpegVersion.h"
#include "pictures/ThumbnailQueue.h"
#include "process/Tools.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

QString ffmpeg41()
{
    const QString given = qEnvironmentVariable("HARVOLT_FFMPEG41");
    return given.isEmpty() ? S(HARVOLT_FFMPEG41_DEFAULT) : given;
}

bool required()
{
    return qEnvironmentVariable("HARVOLT_REQUIRE_FFMPEG41") == QLatin1String("1") || !qEnvironmentVariable("CI").isEmpty();
}

// The value after `option` in an argument list; empty when it is not there.
QString valueOf(const QStringList &args, const QString &option)
{
    const qsizetype i = args.indexOf(option);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

// The banner's libavutil line of ffmpeg 4.1 in a run's lines: the run was 4.1's.
bool ranFfmpeg41(const QStringList &lines)
{
    return !lines.filter(QRegularExpression(S(R"(^\s*libavutil\s+56\.)"))).isEmpty();
}

JobPlan goalPlan(const QString &command, const JobGoal &goal)
{
    JobPlan plan{command};
    plan.goal = goal;
    return plan;
}

} // namespace

class tst_ffmpeg41 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_paced;  // 4 s at 160x120, sound: converted at its own pace, for the progress
    QString m_detail; // 12 s of testsrc2 at 320x240 with sound: detail enough for goals

private slots:
    void initTestCase()
    {
        const QString binary = ffmpeg41();
        if (!QFileInfo(binary).isExecutable()) {
            QString why = S("no ffmpeg 4.1 at %1 (set HARVOLT_FFMPEG41, or run scripts/test.sh, which installs the npm "
                            "package @ffmpeg-installer/linux-x64 into the build tree)")
                              .arg(binary);
            const QByteArray log = TestEnv::readAll(S(HARVOLT_FFMPEG41_INSTALL_LOG));
            if (!log.isEmpty())
                why += S("; its install said: ") + QString::fromUtf8(log.right(2000)).trimmed();
            if (required())
                QFAIL(qPrintable(why));
            QSKIP(qPrintable(why));
        }
        int rc = -1;
        const QString version = TestEnv::runTool(binary, {S("-version")}, &rc);
        QCOMPARE(rc, 0);
        const FfmpegVersion read = ReadFfmpegVersion(version);
        QVERIFY2(read.major == 4 && read.minor == 1, qPrintable(version.left(300)));
        QVERIFY(!read.takesFpsMode());

        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        // The clips are made by the ffmpeg on PATH; the program's runs find 4.1 in the tools' folder.
        m_paced = TestEnv::makeClip(m_sandbox->workDir() + S("/paced.mp4"), 4, true, S("160x120"),
                                    {S("-c:v"), S("libx264"), S("-preset"), S("ultrafast"), S("-pix_fmt"), S("yuv420p"),
                                     S("-c:a"), S("aac"), S("-movflags"), S("+faststart")});
        QVERIFY(!m_paced.isEmpty());
        m_detail = TestEnv::makeClip(m_sandbox->workDir() + S("/detail.mkv"), 12, true, S("320x240"),
                                     {S("-c:v"), S("libx264"), S("-crf"), S("4")}, S("testsrc2"));
        QVERIFY(!m_detail.isEmpty());
        QVERIFY(QFile::link(binary, m_sandbox->toolsDir() + S("/ffmpeg")));
        QCOMPARE(QFileInfo(Tools::ResolveProgram(S("ffmpeg"))).canonicalFilePath(), QFileInfo(binary).canonicalFilePath());
    }

    void cleanupTestCase() { m_sandbox.reset(); }

    // A conversion as a preset gives it: 4.1's progress lines read into a percent that rises to
    // the end, and its probe's length.
    void plainConversionWithProgress()
    {
        TestJobContext context;
        auto job = probedJob(context, m_paced);
        QVERIFY(job);
        QCOMPARE(job->probe().FInputDuration, 4.0);
        QCOMPARE(job->probe().ffmpeg, (FfmpegVersion{4, 1}));
        QList<int> percents;
        connect(job.get(), &ConversionJob::progressed, job.get(), [&percents](const ProgressFigures &figures) {
            percents << figures.percent;
        });
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        ConversionJob::Request request;
        request.presetCommand = S("ffmpeg -re -i [InputFile] -c:v libx264 -preset ultrafast -c:a aac [InpuFilePath]plain.mkv");
        QVERIFY(!job->start(request));
        QVERIFY(waitEnded(*job));
        job->flushOutput();
        const QStringList log = joinedLines(lines);
        QVERIFY2(job->state() == JobState::Terminated, qPrintable(log.mid(log.size() - 12).join(u'\n')));
        QVERIFY(ranFfmpeg41(log));
        QVERIFY(QFileInfo(job->outputFilename()).size() > 0);
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last(), 100);
        bool between = false;
        for (qsizetype i = 0; i < percents.size(); ++i) {
            between = between || (percents.at(i) > 0 && percents.at(i) < 100);
            if (i > 0)
                QVERIFY2(percents.at(i) >= percents.at(i - 1), qPrintable(QString::number(i)));
        }
        QVERIFY2(between, "no percent read from the run's own progress lines");
    }

    void sizeGoal_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("timing"); // the frame timing both passes are given

        QTest::newRow("x264 in mp4") << S("ffmpeg -i [InputFile] -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p "
                                          "-c:a aac -b:a 64k [InpuFilePath]size.mp4")
                                     << S("cfr");
        QTest::newRow("x265 in mkv") << S("ffmpeg -i [InputFile] -c:v libx265 -preset superfast -crf 28 -pix_fmt yuv420p "
                                          "-c:a aac -b:a 64k [InpuFilePath]size.mkv")
                                     << S("vfr");
    }

    // Two passes, each told the frame timing by -vsync (4.1 has no -fps_mode), the output under
    // the size.
    void sizeGoal()
    {
        QFETCH(QString, command);
        QFETCH(QString, timing);
        const qint64 target = 300000;
        TestJobContext context;
        auto job = probedJob(context, m_detail);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QVERIFY(!job->start(goalPlan(command, JobGoal::size(target))));
        QCOMPARE(job->steps().size(), size_t(2));
        for (const JobStep &step : job->steps()) {
            QCOMPARE(valueOf(step.arguments, S("-vsync")), timing);
            QVERIFY(!step.arguments.contains(S("-fps_mode")));
        }
        QVERIFY(waitEnded(*job, 300000));
        job->flushOutput();
        const QStringList log = joinedLines(lines);
        QVERIFY2(job->outcome().kind == JobOutcome::Kind::Converted, qPrintable(log.mid(log.size() - 12).join(u'\n')));
        QVERIFY(ranFfmpeg41(log));
        const qint64 bytes = QFileInfo(job->outputFilename()).size();
        QVERIFY2(bytes > 0 && bytes <= target, qPrintable(QString::number(bytes)));
        QCOMPARE(job->outcome().measures.bytes, bytes);
    }

    // The search's keyframe look, samples and measures with 4.1's framecrc, x264 and ssim filter:
    // the value chosen was tried and reached the target, the output is made at it, and the check
    // measures it whole.
    void qualityGoal()
    {
        TestJobContext context;
        context.checks = true;
        auto job = probedJob(context, m_detail);
        QVERIFY(job);
        QSignalSpy searched(job.get(), &ConversionJob::searched);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const double target = 0.97;
        QVERIFY(!job->start(goalPlan(S("ffmpeg -i [InputFile] -c:v libx264 -preset ultrafast -crf 23 -c:a aac "
                                       "[InpuFilePath]quality.mkv"),
                                     JobGoal::quality(target))));
        // The samples' keyframes looked up first, in a short run of its own.
        QCOMPARE(job->steps().front().kind, JobStep::Kind::Measure);
        QVERIFY(waitEnded(*job, 300000));
        job->flushOutput();
        const QStringList log = joinedLines(lines);
        QVERIFY2(job->state() == JobState::Terminated, qPrintable(log.mid(log.size() - 12).join(u'\n')));
        QVERIFY(ranFfmpeg41(log));
        // Told through the check around the search too.
        QVERIFY(searched.count() > 0);
        QVERIFY(!log.filter(S("--> Quality search: -crf ")).isEmpty());
        const auto figures = searched.last().at(0).value<QualitySearch::Figures>();
        QVERIFY(figures.chosen);
        bool tried = false;
        for (const QualitySearch::Try &t : figures.tries) {
            QCOMPARE(t.scores.size(), size_t(3));
            if (t.value == *figures.chosen) {
                tried = true;
                QVERIFY2(t.worst() >= target, qPrintable(QString::number(t.worst())));
            }
        }
        QVERIFY(tried);
        QCOMPARE(job->steps().back().kind, JobStep::Kind::Check);
        QVERIFY(valueOf(job->steps().at(job->steps().size() - 2).arguments, S("-crf")) == QString::number(*figures.chosen));
        const OutputMeasures &measures = job->outcome().measures;
        QVERIFY(measures.ssim);
        QVERIFY2(*measures.ssim >= target - 0.01, qPrintable(QString::number(*measures.ssim)));
        QVERIFY2(qAbs(measures.seconds - 12.0) < 0.1, qPrintable(QString::number(measures.seconds)));
    }

    // The command line's --verify with 4.1 deciding: a whole output passes with its decoded
    // length, one cut short fails its file.
    void verifyOnTheCommandLine()
    {
        const QString binary = ProcessWatch::programBinary();
        QVERIFY2(!binary.isEmpty(), "build the target harvolt-video-converter first");
        const QString presets = m_sandbox->workDir() + S("/presets.xml");
        QVERIFY(TestEnv::writePresets(presets, {Tpreset{S("Quick MKV"), S("fast"),
                                                        S("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 "
                                                          "[InpuFilePath]quick[InputFileName].mkv")}}));
        int rc = -1;
        const QString cut = m_sandbox->workDir() + S("/cut.mp4");
        TestEnv::runTool(S("sh"), {S("-c"), S("head -c %1 \"$0\" > \"$1\"").arg(QFileInfo(m_paced).size() / 2), m_paced, cut}, &rc);
        QCOMPARE(rc, 0);
        const ProcessWatch::ProgramRun r =
            ProcessWatch::runProgram(binary, {S("--convert"), S("--presets"), presets, S("--preset"), S("Quick MKV"), S("--verify"),
                                              m_paced, cut},
                                     m_sandbox->workDir(), 120000);
        QVERIFY2(r.exitCode == 1, qPrintable(r.err));
        const QString whole = m_sandbox->workDir() + S("/quick_paced.mkv");
        QVERIFY2(r.err.contains(S(" : converted -> %1 (%2, 4.0 s decoded)\n")
                                    .arg(whole, File_Unit::BytesToReadableSize(QFileInfo(whole).size()))),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains(QRegularExpression(S("cut.mp4 : Conversion failed \\(the output is [0-9.]+ s long, 4.0 s were planned\\)"))),
                 qPrintable(r.err));
        QVERIFY(r.err.contains(S("Done : 1 converted, 1 failed.")));
        QVERIFY(!QFileInfo::exists(m_sandbox->workDir() + S("/quick_cut.mkv")));
    }

    // A thumbnail made by 4.1: its PNG on standard output, scaled no larger than the frame.
    void thumbnail()
    {
        ThumbnailQueue queue;
        QSignalSpy ready(&queue, &ThumbnailQueue::ready);
        QSignalSpy failed(&queue, &ThumbnailQueue::failed);
        queue.request(m_detail, 1);
        QVERIFY(ready.wait(60000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(queue.runsStarted(), 1);
        QCOMPARE(ready.constFirst().at(1).value<QImage>().size(), QSize(256, 192));
    }
};

QTEST_GUILESS_MAIN(tst_ffmpeg41)
#include "tst_ffmpeg41.moc"
