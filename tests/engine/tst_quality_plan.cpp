// A job whose goal is a quality: its samples encoded and measured with the real ffmpeg, the
// search's figures told before the encode that writes the output, the value kept with the plan
// so that a later run does not search again.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "ffmpeg/QualityMeasure.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kPreset = QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -preset ultrafast -crf 23 -c:a aac "
                                       "[InpuFilePath]quality.mkv");

JobPlan qualityPlan(double minSsim, std::optional<double> found = std::nullopt)
{
    JobPlan plan{kPreset};
    plan.goal = JobGoal::quality(minSsim);
    plan.goal.foundValue = found;
    return plan;
}

} // namespace

Q_DECLARE_METATYPE(JobPlan)
Q_DECLARE_METATYPE(std::optional<double>)

class tst_quality_plan : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip;

private slots:
    void initTestCase()
    {
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        // Detail enough for the crf to matter.
        m_clip = TestEnv::makeClip(m_sandbox->workDir() + "/clip.mkv", 12, true, QStringLiteral("320x240"),
                                   {"-c:v", "libx264", "-crf", "4"}, QStringLiteral("testsrc2"));
        QVERIFY(!m_clip.isEmpty());
    }

    void init()
    {
        QFile::remove(m_sandbox->workDir() + "/quality.mkv");
    }

    void cleanupTestCase()
    {
        m_sandbox.reset();
    }

    // The search's samples and measures, then the encode with the value found: the worst sample of
    // that value reaches the target, the whole output is as good, and the plan keeps the value.
    void search()
    {
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QSignalSpy searched(job.get(), &ConversionJob::searched);
        QSignalSpy planChanged(job.get(), &ConversionJob::planChanged);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // The step running each time the search tells of itself.
        QList<qsizetype> toldAt;
        connect(job.get(), &ConversionJob::searched, job.get(), [&] { toldAt << job->stepIndex(); });
        QStringList sampleFiles;
        connect(job.get(), &ConversionJob::progressed, job.get(), [&] {
            for (const JobStep &step : job->steps()) {
                if (!step.file.isEmpty() && !sampleFiles.contains(step.file))
                    sampleFiles << step.file;
            }
        });
        // The job's percent as each step runs: the search's steps and the encode share one progress.
        QList<std::pair<bool, int>> percents; // in the final encode, the percent
        connect(job.get(), &ConversionJob::progressed, job.get(), [&](const ProgressFigures &figures) {
            percents.append({job->stepIndex() + 1 == qsizetype(job->steps().size()), figures.percent});
        });
        const double target = 0.98;
        QVERIFY(!job->start(qualityPlan(target)));
        // First the keyframes the samples are moved to: one short run, writing nothing of the job's.
        QCOMPARE(job->steps().front().kind, JobStep::Kind::Measure);
        QVERIFY(!job->steps().front().writesOutput);
        QVERIFY(job->steps().front().arguments.contains(QStringLiteral("framecrc")));
        QVERIFY(waitEnded(*job, 300000));
        job->flushOutput();
        QCOMPARE(job->state(), JobState::Terminated);

        const std::vector<JobStep> &steps = job->steps();
        QCOMPARE(steps.back().kind, JobStep::Kind::Conversion);
        QVERIFY(steps.back().writesOutput);
        // Each try: three samples of the twelve seconds, encoded in one run, then measured in one.
        QCOMPARE((steps.size() - 2) % 2, size_t(0));
        for (size_t i = 1; i + 1 < steps.size(); ++i)
            QCOMPARE(steps[i].kind, i % 2 ? JobStep::Kind::Sample : JobStep::Kind::Measure);

        QVERIFY(searched.count() > 0);
        const auto figures = searched.last().at(0).value<QualitySearch::Figures>();
        QCOMPARE(figures.option, QStringLiteral("-crf"));
        QCOMPARE(figures.target, target);
        QVERIFY(!figures.kept);
        QVERIFY(figures.chosen);
        QVERIFY(figures.ending != QualitySearch::Ending::Searching);
        QCOMPARE(figures.tries.size(), (steps.size() - 2) / 2);
        const double chosen = *figures.chosen;
        bool chosenTried = false;
        for (const QualitySearch::Try &t : figures.tries) {
            QCOMPARE(t.scores.size(), size_t(3));
            QCOMPARE(t.bytes.size(), size_t(3));
            if (t.value == chosen) {
                chosenTried = true;
                QVERIFY2(t.worst() >= target, qPrintable(QString::number(t.worst())));
            }
            // A cheaper value than the one chosen had a sample below the target.
            if (t.value > chosen && figures.ending == QualitySearch::Ending::Found)
                QVERIFY2(t.worst() < target, qPrintable(QString::number(t.value)));
        }
        QVERIFY(chosenTried);
        QVERIFY(figures.prediction.bytes > 0);
        // Told before the encode that writes the output started.
        QVERIFY(toldAt.last() < qsizetype(steps.size()) - 1);
        QVERIFY(steps.back().arguments.join(u' ').contains(QStringLiteral("-crf ") + QString::number(chosen)));

        QCOMPARE(job->outcome().measures.value, std::optional<double>(chosen));
        QCOMPARE(job->plan().goal.foundValue, std::optional<double>(chosen));
        QCOMPARE(planChanged.count(), 2); // the start's plan, then the value found
        const QStringList text = joinedLines(lines);
        QCOMPARE(text.filter(QStringLiteral("--> Quality search: -crf ")).size(), qsizetype(figures.tries.size()) + 1);
        QCOMPARE(text.filter(QStringLiteral("--> Expected: about ")).size(), 1);

        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last().second, 100);
        // Whatever the search had done, the encode was still to come.
        for (const auto &[encoding, percent] : std::as_const(percents)) {
            if (!encoding)
                QVERIFY2(percent < 100, qPrintable(QString::number(percent)));
        }

        // The samples went with the run.
        QVERIFY(!sampleFiles.isEmpty());
        for (const QString &file : std::as_const(sampleFiles))
            QVERIFY2(!QFile::exists(file), qPrintable(file));

        // The whole output against the whole input: as good as its samples.
        QualityMeasure::Request whole;
        whole.reference = m_clip;
        whole.distorted = job->outputFilename();
        int rc = -1;
        const QString measured = TestEnv::runTool(QStringLiteral("ffmpeg"), QualityMeasure::Arguments(whole).mid(1), &rc);
        QCOMPARE(rc, 0);
        const std::optional<double> ssim = QualityMeasure::ReadScore(measured.split(u'\n'), QualityMeasure::Metric::Ssim);
        QVERIFY(ssim);
        QVERIFY2(*ssim >= target - 0.002, qPrintable(QString::number(*ssim)));
        QFile::remove(job->outputFilename());
    }

    // A value found before (kept in the session, or by the last run) is used at once: no samples.
    void keptChoice()
    {
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        // As the kept session restores it.
        job->setPlan(qualityPlan(0.98, 31));
        QSignalSpy searched(job.get(), &ConversionJob::searched);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // Started as a panel asks, without the value: the plan keeps it.
        QVERIFY(!job->start(qualityPlan(0.98)));
        QCOMPARE(job->steps().size(), size_t(1));
        QVERIFY(job->steps().front().arguments.join(u' ').contains(QStringLiteral("-crf 31")));
        QVERIFY(waitEnded(*job));
        job->flushOutput();
        QCOMPARE(job->state(), JobState::Terminated);
        QCOMPARE(searched.count(), 1);
        const auto figures = searched.first().at(0).value<QualitySearch::Figures>();
        QVERIFY(figures.kept);
        QCOMPARE(figures.chosen, std::optional<double>(31));
        QVERIFY(figures.tries.empty());
        QCOMPARE(job->outcome().measures.value, std::optional<double>(31));
        QVERIFY(joinedLines(lines).contains(QStringLiteral("--> Quality: -crf 31, as an earlier search found for this file")));
        QFile::remove(job->outputFilename());
    }

    // The samples begin at the input's keyframes before their places (so that neither their encode
    // nor their measure decodes pictures before them), and stay put where none is near enough.
    void samplesAtKeyframes_data()
    {
        QTest::addColumn<QStringList>("encoding"); // how the input is made: its keyframes
        QTest::addColumn<QStringList>("begins");   // the samples' -ss
        // 12 s: samples placed at 0.5, 4.5 and 8.5 s.
        QTest::newRow("a keyframe a second") << QStringList{"-g", "25"} << QStringList{"0.000", "4.000", "8.000"};
        QTest::newRow("one keyframe") << QStringList{"-g", "1000"} << QStringList{"0.000", "4.500", "8.500"};
    }

    void samplesAtKeyframes()
    {
        QFETCH(QStringList, encoding);
        QFETCH(QStringList, begins);
        const QString clip = TestEnv::makeClip(m_sandbox->workDir() + "/gop.mkv", 12, false, QStringLiteral("160x120"),
                                               QStringList{"-c:v", "libx264", "-bf", "0"} + encoding);
        QVERIFY(!clip.isEmpty());
        TestJobContext context;
        auto job = probedJob(context, clip);
        QVERIFY(job);
        QVERIFY(!job->start(qualityPlan(0.98)));
        QVERIFY(waitEnded(*job, 300000));
        QCOMPARE(job->state(), JobState::Terminated);
        const std::vector<JobStep> &steps = job->steps();
        QVERIFY(steps.size() > 2);
        QCOMPARE(steps[1].kind, JobStep::Kind::Sample);
        QStringList seeks;
        for (qsizetype i = steps[1].arguments.indexOf(QStringLiteral("-ss")); i >= 0;
             i = steps[1].arguments.indexOf(QStringLiteral("-ss"), i + 1))
            seeks << steps[1].arguments.at(i + 1);
        QCOMPARE(seeks, begins);
        // The measures compare the same stretches.
        QVERIFY2(steps[2].arguments.join(u' ').contains(QStringLiteral("-ss ") + begins.at(1) + QStringLiteral(" -t 3")),
                 qPrintable(steps[2].arguments.join(u' ')));
        QFile::remove(job->outputFilename());
    }

    // Over a length the probe did not find, the samples have nowhere to go: the start is refused,
    // saying why, and nothing runs; a value found before needs no samples and is used at once.
    void unknownLength_data()
    {
        QTest::addColumn<std::optional<double>>("found");
        QTest::addColumn<QString>("refusal"); // empty: the encode runs at the value
        QTest::newRow("no value found") << std::optional<double>() << QStringLiteral(
            "The length of this file is not known, and a quality is searched for on samples spread over a known length.");
        QTest::newRow("a value found before") << std::optional<double>(30) << QString();
    }

    void unknownLength()
    {
        QFETCH(std::optional<double>, found);
        QFETCH(QString, refusal);
        // Raw MPEG-4 video: no length in its header.
        const QString raw = TestEnv::makeClip(m_sandbox->workDir() + "/raw.m4v", 2, false, QStringLiteral("64x48"),
                                              {"-c:v", "mpeg4", "-f", "m4v"});
        QVERIFY(!raw.isEmpty());
        TestJobContext context;
        auto job = probedJob(context, raw);
        QVERIFY(job);
        QVERIFY(!(job->probe().FInputDuration > 0) && !(job->probe().exactDuration > 0));
        job->setPlan(qualityPlan(0.98, found));
        QCOMPARE(job->goalRefusal(job->plan()), refusal);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const std::optional<JobOutcome> started = job->start(qualityPlan(0.98));
        if (!refusal.isEmpty()) {
            QVERIFY(started);
            QCOMPARE(started->kind, JobOutcome::Kind::Refused);
            QCOMPARE(started->cause, JobOutcome::Cause::GoalUnavailable);
            QCOMPARE(started->reason, refusal);
            QCOMPARE(job->startRefusal(), refusal);
            QCOMPARE(job->state(), JobState::Waiting);
            QVERIFY(!job->conversionRunner()->started());
            QCOMPARE(lines.count(), 0);
            return;
        }
        QVERIFY(!started);
        QCOMPARE(job->steps().size(), size_t(1));
        QVERIFY(job->steps().front().arguments.join(u' ').contains(QStringLiteral("-crf 30")));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        QFile::remove(job->outputFilename());
    }

    // A measure that exits 0 without its figure fails the job, saying so; nothing is encoded.
    void measureWithoutFigure()
    {
        // ffmpeg as it is, but for the measures, whose SSIM line is left out.
        const QString tool = TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"), QStringLiteral(R"SH(
case "$*" in
  *ssim=shortest=1*) ffmpeg "$@" 2>&1 | grep -v "SSIM Y:" >&2; exit 0 ;;
esac
exec ffmpeg "$@"
)SH"));
        QVERIFY(!tool.isEmpty());
        TestJobContext context;
        auto job = probedJob(context, m_clip);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QVERIFY(!job->start(qualityPlan(0.98)));
        QVERIFY(waitEnded(*job));
        job->flushOutput();
        QFile::remove(tool);
        QCOMPARE(job->state(), JobState::Failed);
        QCOMPARE(job->outcome().failure, JobOutcome::Failure::MeasureFailed);
        // The keyframes' run, the first try's samples, then its measure.
        QCOMPARE(job->stepIndex(), 2);
        QCOMPARE(joinedLines(lines).last(),
                 QStringLiteral("--> Conversion failed (the quality of a sample could not be measured)"));
        QVERIFY(!job->plan().goal.foundValue);
        QVERIFY(!QFile::exists(job->outputFilename()));
    }

    void foundValueKept_data()
    {
        QTest::addColumn<JobPlan>("next");
        QTest::addColumn<std::optional<double>>("kept");
        JobPlan same = qualityPlan(0.98);
        QTest::newRow("the same plan, told without it") << same << std::optional<double>(27);
        QTest::newRow("the same plan with it") << qualityPlan(0.98, 27) << std::optional<double>(27);
        QTest::newRow("another target") << qualityPlan(0.96, 27) << std::optional<double>();
        JobPlan command = qualityPlan(0.98, 27);
        command.presetCommand.replace(QStringLiteral("ultrafast"), QStringLiteral("veryfast"));
        QTest::newRow("another command") << command << std::optional<double>();
        JobPlan range = qualityPlan(0.98, 27);
        range.range = TimeRange::read(true, QStringLiteral("00:00:01"), QStringLiteral("00:00:04"));
        QTest::newRow("another range") << range << std::optional<double>();
        JobPlan offRange = qualityPlan(0.98);
        offRange.range = TimeRange::read(false, QStringLiteral("00:00:02"), QStringLiteral("00:00:05"));
        QTest::newRow("the whole input, other times in the fields") << offRange << std::optional<double>(27);
        JobPlan asPreset{kPreset};
        QTest::newRow("no goal any more") << asPreset << std::optional<double>();
        QTest::newRow("another target with its own value") << qualityPlan(0.96, 40) << std::optional<double>(40);
    }

    // A found value holds for the command, the range and the target it was found for.
    void foundValueKept()
    {
        QFETCH(JobPlan, next);
        QFETCH(std::optional<double>, kept);
        TestJobContext context;
        context.probes = false;
        ConversionJob job(m_clip, &context);
        job.setPlan(qualityPlan(0.98, 27));
        job.setPlan(next);
        QCOMPARE(job.plan().goal.foundValue, kept);
    }
};

QTEST_GUILESS_MAIN(tst_quality_plan)
#include "tst_quality_plan.moc"
