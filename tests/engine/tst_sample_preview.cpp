// A waiting job's preview with the real ffmpeg: the sample's stretch and length, its figures, its
// file's life, and its place in the session's budget.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "engine/SamplePreview.h"
#include "process/RunBudget.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Lets a TimeRange travel in a QVariant, which the data tables' QFETCH needs. It has to stand at
// global scope, ahead of the first addColumn that names the type.
Q_DECLARE_METATYPE(TimeRange)
Q_DECLARE_METATYPE(SamplePreview::Refusal)

namespace {

// The output stands last, which TwoPassPlan relies on when it cuts the output off, and its .mkv is
// the extension sampleLength expects on the sample's file.
const QString kCommand = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -q:v 5 -c:a mp2 [InpuFilePath]out.mkv");

// Leaves the goal at its default. A test that wants a size or a quality sets plan.goal on the
// result before handing it to setPlan.
ConversionJob::Request request(const QString &command, const TimeRange &range = TimeRange())
{
    ConversionJob::Request r;
    r.presetCommand = command;
    r.range = range;
    return r;
}

// Each time carries its text and its seconds, and both come from the same number: rangeOf(3, 22)
// gives the texts "3" and "22".
TimeRange rangeOf(double begin, double end)
{
    return TimeRange(RangeTime{QString::number(begin), begin}, RangeTime{QString::number(end), end});
}

// To be called after start. The spy only sees signals sent from here on, so a preview that has
// already ended is caught by busy() instead of being waited for until the timeout. True means that
// it ended, not that it succeeded: callers still check the state.
bool waitFinished(SamplePreview &preview, int timeoutMs = 120000)
{
    QSignalSpy finished(&preview, &SamplePreview::finished);
    return !preview.busy() || finished.wait(timeoutMs);
}

// A goal's plan as a test makes it: a first pass that writes nothing, then the sample's encode,
// which the first pass's end replaces; or a failure after the first pass.
class TwoPassPlan : public StepPlan
{
public:
    // The inputs are copied out through seen because the preview owns the plan and the test has no
    // other way to look into it. The pointer may be null, but if given it must outlive the call.
    TwoPassPlan(const StepPlanInputs &inputs, bool failAfterFirst, StepPlanInputs *seen)
        : m_inputs(inputs), m_fail(failAfterFirst)
    {
        if (seen)
            *seen = inputs;
    }
    // The first pass is the sample's command without its last argument, the output, and with
    // ffmpeg's null muxer in its place: "... -c:a mp2 sample.mkv" becomes "... -c:a mp2 -an -f
    // null -". A command whose output is not last would lose the wrong argument here.
    std::vector<JobStep> steps() override
    {
        QStringList first = m_inputs.command.args;
        first.removeLast();
        first << QStringLiteral("-an") << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
        return {JobStep{JobStep::Kind::Conversion, first, 1, false}, encode()};
    }
    // Only the end of step 0 decides anything. Later steps get the default verdict, so the
    // replaced encode is not replaced again when it ends in turn.
    StepVerdict stepEnded(const StepEnd &end) override
    {
        StepVerdict verdict;
        if (end.index != 0)
            return verdict;
        // The failure comes from the plan and not from ffmpeg: the first pass itself went well, so
        // the preview has to take the reason from this outcome.
        if (m_fail) {
            JobOutcome failed;
            failed.kind = JobOutcome::Kind::Failed;
            failed.failure = JobOutcome::Failure::OverSize;
            failed.reason = QStringLiteral("too big");
            verdict.failed = failed;
            return verdict;
        }
        // The new encode differs from the planned one just by -nostdin, put right behind the
        // program's name. That marks it, so that goalPlan can tell from the runs which of the two
        // was executed.
        verdict.replaceRest = true;
        JobStep again = encode();
        again.arguments.insert(1, QStringLiteral("-nostdin"));
        verdict.rest = {again};
        return verdict;
    }
    // A fixed figure that nothing else in the test produces, so finding 23 in the preview's
    // figures shows that the plan was asked for its measures.
    void addMeasures(JobOutcome &outcome) const override { outcome.measures.value = 23; }

private:
    // Used for both the planned encode and its replacement, so the two have the same pass and both
    // count as writing the output.
    JobStep encode() const { return JobStep{JobStep::Kind::Conversion, m_inputs.command.args, 2, true}; }
    StepPlanInputs m_inputs;
    bool m_fail;
};

} // namespace

// Every test builds its own context, probed job and preview. What they share is the sandbox and
// the two clips, which are made once and only read.
class tst_sample_preview : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Longer than the 10 s of a sample, so there is a middle to take it from.
    QString m_long;  // 24 s
    // Shorter than the 10 s of a sample, so a preview takes all of it.
    QString m_short; // 4 s

private slots:
    void initTestCase()
    {
        // Comes before the clips, which are written to its work folder. If a check fails in here,
        // Qt Test runs none of the tests.
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        m_long = TestEnv::makeClip(m_sandbox->workDir() + "/long.mkv", 24, true, QStringLiteral("320x240"));
        m_short = TestEnv::makeClip(m_sandbox->workDir() + "/short.mkv", 4, true, QStringLiteral("320x240"));
        QVERIFY(!m_long.isEmpty());
        QVERIFY(!m_short.isEmpty());
    }

    void cleanupTestCase()
    {
        m_sandbox.reset();
    }

    void sampleLength_data()
    {
        QTest::addColumn<bool>("longClip");
        QTest::addColumn<TimeRange>("range");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("seconds");
        // (24 - 10) / 2 = 7, which leaves 7 s on either side of the sample.
        QTest::newRow("whole input: 10 s from its middle") << true << TimeRange() << 7.0 << 10.0;
        // A range that begins at 0 is treated like a whole input of its length: (20 - 0 - 10) / 2
        // = 5.
        QTest::newRow("range from 0: 10 s from its middle") << true << rangeOf(0, 20) << 5.0 << 10.0;
        // The range is 19 s long and its middle would put the sample at 7.5, but a begin other
        // than 0 is where the sample starts.
        QTest::newRow("range begun later: 10 s from its beginning") << true << rangeOf(3, 22) << 3.0 << 10.0;
        // 22 - 18 = 4 s, less than the 10 s of a sample, so the length is cut to the range.
        QTest::newRow("short range begun later: all of it") << true << rangeOf(18, 22) << 18.0 << 4.0;
        QTest::newRow("short input: all of it") << false << TimeRange() << 0.0 << 4.0;
    }

    void sampleLength()
    {
        QFETCH(bool, longClip);
        QFETCH(TimeRange, range);
        QFETCH(double, start);
        QFETCH(double, seconds);
        TestJobContext context;
        auto job = probedJob(context, longClip ? m_long : m_short);
        QVERIFY(job);
        // The preview reads the plan from the job, so it has to be set before start.
        job->setPlan(request(kCommand, range));
        // No budget is given, so no slot is involved here; withinTheBudget covers that side.
        SamplePreview preview(nullptr);
        QSignalSpy progress(&preview, &SamplePreview::progressed);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(preview.busy());
        QVERIFY(waitFinished(preview));
        QCOMPARE(preview.state(), SamplePreview::State::Done);

        const SampleEstimate::Figures &figures = preview.figures();
        QVERIFY2(qAbs(figures.span.start - start) < 1e-6, qPrintable(QString::number(figures.span.start)));
        QVERIFY2(qAbs(figures.span.seconds - seconds) < 1e-6, qPrintable(QString::number(figures.span.seconds)));
        // The sample is that long, in a file of the preview's own with the output's extension.
        const QString sample = preview.sampleFile();
        // The name is the preview's own and only the extension comes from the preset's out.mkv.
        QCOMPARE(QFileInfo(sample).fileName(), QStringLiteral("sample.mkv"));
        QVERIFY(QFile::exists(sample));
        // The preset's own output would land beside the clip, in the sandbox's work folder.
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/out.mkv"));
        // Measured on the file itself, not taken from the figures. The tolerance is there because
        // a file ends on a whole frame or audio packet, not exactly at the time asked for.
        const double length = TestEnv::probeDuration(sample);
        QVERIFY2(qAbs(length - seconds) < 0.25, qPrintable(QString::number(length)));
        // The first run is the preset's command for that stretch, with its output made the sample.
        const QStringList encode = preview.runs().value(0);
        QCOMPARE(encode.last(), sample);
        // Ahead of -i, so ffmpeg seeks in the input rather than decoding and dropping everything
        // before the sample.
        QCOMPARE(encode.value(1), QStringLiteral("-ss"));
        QCOMPARE(encode.value(2).toDouble(), start);

        // The figures are there, and sane.
        QCOMPARE(figures.sampleBytes, QFileInfo(sample).size());
        // The prediction is for what the job would convert, the range if there is one: for 3 to 22
        // that is 19 s, not the clip's 24.
        const double whole = range.isOn() ? range.end().seconds - range.begin().seconds : (longClip ? 24.0 : 4.0);
        QVERIFY2(qAbs(figures.wholeSeconds - whole) < 0.1, qPrintable(QString::number(figures.wholeSeconds)));
        // Size is taken to grow in proportion to time: a 10 s sample of 1,000,000 bytes from a 19
        // s range predicts 1,900,000. One byte of difference is allowed for rounding.
        const double expected = double(figures.sampleBytes) * figures.wholeSeconds / figures.span.seconds;
        QVERIFY(qAbs(double(figures.predictedBytes) - expected) <= 1);
        QVERIFY(figures.predictedSeconds > 0);
        QVERIFY(figures.ssim.has_value());
        QVERIFY2(*figures.ssim > 0.5 && *figures.ssim <= 1, qPrintable(QString::number(*figures.ssim)));
        // The sample's encode, then the measure that compares it with the input.
        QCOMPARE(preview.runs().size(), 2);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QCOMPARE(preview.percent(), 100);
        // A preview converts nothing of the job's.
        QCOMPARE(job->state(), JobState::Waiting);
    }

    // The sample's file goes with the preview, and when it is cleared (the plan changed).
    void sampleFileGoes()
    {
        TestJobContext context;
        auto job = probedJob(context, m_short);
        QVERIFY(job);
        job->setPlan(request(kCommand));
        QString sample;
        {
            // In a block of its own so that the preview is destroyed before the last checks; the
            // sample's path is kept outside to look for the file afterwards.
            SamplePreview preview(nullptr);
            QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
            QVERIFY(waitFinished(preview));
            sample = preview.sampleFile();
            QVERIFY(QFile::exists(sample));
            preview.clear();
            QCOMPARE(preview.state(), SamplePreview::State::Idle);
            QVERIFY(preview.sampleFile().isEmpty());
            QVERIFY(!QFile::exists(sample));
            // A cleared preview can be started again, and makes a new file.
            QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
            QVERIFY(waitFinished(preview));
            sample = preview.sampleFile();
            QVERIFY(QFile::exists(sample));
        }
        QVERIFY(!QFile::exists(sample));
        // The folder that held the sample is removed too, not just the file.
        QVERIFY(!QFileInfo::exists(QFileInfo(sample).path()));
    }

    // Audio only: the sample and its predictions, no picture to measure.
    void audioOnly()
    {
        // The -vn among the encoding arguments drops the picture and leaves the sound alone.
        const QString audio = TestEnv::makeClip(m_sandbox->workDir() + "/audio.mka", 3, true, QStringLiteral("160x120"), {"-vn"});
        QVERIFY(!audio.isEmpty());
        TestJobContext context;
        auto job = probedJob(context, audio);
        QVERIFY(job);
        job->setPlan(request("ffmpeg -i [InputFile] -c:a mp2 [InpuFilePath]out.mka"));
        SamplePreview preview(nullptr);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        QCOMPARE(preview.state(), SamplePreview::State::Done);
        QVERIFY(preview.figures().sampleBytes > 0);
        QVERIFY(preview.figures().predictedBytes > 0);
        QVERIFY(!preview.figures().ssim);
        // Only the encode: with no picture to compare, the measure is left out instead of failing
        // the preview.
        QCOMPARE(preview.runs().size(), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<TimeRange>("range");
        QTest::addColumn<SamplePreview::Refusal>("refusal");
        QTest::addColumn<qint64>("sizeGoal"); // 0: none
        QTest::newRow("no preset") << QString() << TimeRange() << SamplePreview::Refusal::NoPreset << qint64(0);
        QTest::newRow("no output") << "ffmpeg" << TimeRange() << SamplePreview::Refusal::NoOutput << qint64(0);
        // The pattern stands for many files, and a preview needs one file to weigh and measure.
        QTest::newRow("a pattern of pictures") << "ffmpeg -i [InputFile] [InpuFilePath]frame%03d.png" << TimeRange()
                                               << SamplePreview::Refusal::NoOutput << qint64(0);
        // The clip is 4 s long, so nothing of it lies between 30 and 40 s.
        QTest::newRow("range past the end") << kCommand << rangeOf(30, 40) << SamplePreview::Refusal::NothingToSample
                                            << qint64(0);
        // What the job's start refuses: a size its audio and container alone take more than.
        QTest::newRow("a size too small") << kCommand << TimeRange() << SamplePreview::Refusal::GoalUnfit << qint64(1000);
        // 1,000,000 bytes for 4 s is about 2 Mbit/s, so the size itself is not the obstacle:
        // copied streams are not encoded, and there is no bitrate to steer towards a size.
        QTest::newRow("a size for copied streams") << "ffmpeg -i [InputFile] -c copy [InpuFilePath]out.mkv" << TimeRange()
                                                   << SamplePreview::Refusal::GoalUnfit << qint64(1'000'000);
    }

    void refused()
    {
        QFETCH(QString, command);
        QFETCH(TimeRange, range);
        QFETCH(SamplePreview::Refusal, refusal);
        QFETCH(qint64, sizeGoal);
        TestJobContext context;
        auto job = probedJob(context, m_short);
        QVERIFY(job);
        ConversionJob::Request plan = request(command, range);
        if (sizeGoal > 0)
            plan.goal = JobGoal::size(sizeGoal);
        job->setPlan(plan);
        SamplePreview preview(nullptr);
        QCOMPARE(preview.start(*job, true), refusal);
        // A refused start leaves the preview as if it had not been asked: Idle rather than Failed,
        // and no run recorded.
        QCOMPARE(preview.state(), SamplePreview::State::Idle);
        QVERIFY(preview.runs().isEmpty());
    }

    void failed()
    {
        TestJobContext context;
        auto job = probedJob(context, m_short);
        QVERIFY(job);
        // The start accepts this command, since it has an input and an output. That the encoder
        // does not exist shows only when ffmpeg runs, so this ends as a failure and not as a
        // refusal.
        job->setPlan(request("ffmpeg -i [InputFile] -c:v no_such_encoder [InpuFilePath]out.mkv"));
        SamplePreview preview(nullptr);
        // Created before start, unlike the spy in waitFinished, so that it counts every finished
        // signal of the run and a second one would show.
        QSignalSpy finished(&preview, &SamplePreview::finished);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(preview.state(), SamplePreview::State::Failed);
        QVERIFY2(preview.failureReason().contains("no_such_encoder"), qPrintable(preview.failureReason()));
        QVERIFY(preview.sampleFile().isEmpty());
    }

    // A goal's plan gets the sample's inputs (its stretch, its file, the goal scaled to it) and runs
    // as a job's does: its steps in order, its verdicts heeded, its figures taken.
    void goalPlan()
    {
        TestJobContext context;
        auto job = probedJob(context, m_long);
        QVERIFY(job);
        ConversionJob::Request plan = request(kCommand);
        // A million bytes for each of the clip's 24 s, which makes the sample's share a round
        // number.
        plan.goal = JobGoal::size(24'000'000);
        job->setPlan(plan);
        SamplePreview preview(nullptr);
        StepPlanInputs seen;
        // Has to be set before start, which makes the plan. The lambda holds seen by reference, so
        // seen is declared outside it and read once the preview has ended.
        preview.setPlanMaker([&seen](const StepPlanInputs &inputs) { return std::make_unique<TwoPassPlan>(inputs, false, &seen); });
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        QCOMPARE(preview.state(), SamplePreview::State::Done);

        // 10 s of 24: a size goal of 10/24 of the whole.
        QCOMPARE(seen.plan.goal.kind, JobGoal::Kind::Size);
        QCOMPARE(seen.plan.goal.sizeBytes, qint64(10'000'000));
        QCOMPARE(seen.seconds, 10.0);
        // The job's plan has no range. The one seen here is the sample's stretch, 7 to 17 s,
        // written into the plan's copy of the inputs.
        QVERIFY(seen.plan.range.isOn());
        QCOMPARE(seen.plan.range.begin().seconds, 7.0);
        QCOMPARE(seen.plan.range.end().seconds, 17.0);
        // The sample's path must agree in all three places, or a plan that builds its steps from
        // one of them would write somewhere else than the preview looks.
        QCOMPARE(seen.outputPath, preview.sampleFile());
        QCOMPARE(seen.command.args.last(), preview.sampleFile());
        QCOMPARE(seen.command.outputFilename, preview.sampleFile());
        QCOMPARE(seen.inputPath, m_long);
        QVERIFY(!seen.checkOutput);

        // The first pass, the encode that replaced the planned one, then the measure.
        const QList<QStringList> runs = preview.runs();
        // The plan gave two steps; the third run, the measure, is added by the preview once they
        // are done.
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs.at(0).last(), QStringLiteral("-"));
        QCOMPARE(runs.at(1).value(1), QStringLiteral("-nostdin"));
        QCOMPARE(runs.at(1).last(), preview.sampleFile());
        QVERIFY(runs.at(2).join(u' ').contains(QStringLiteral("ssim")));
        QCOMPARE(preview.figures().value, std::optional<double>(23));
        QVERIFY(preview.figures().ssim.has_value());
        // The clip is 2.4 times as long as the sample, so its predicted size has to be the larger.
        QVERIFY(preview.figures().predictedBytes > preview.figures().sampleBytes);
    }

    // A size goal: the sample in the size plan's two passes, at the rate the whole would get.
    void sizeGoal()
    {
        TestJobContext context;
        auto job = probedJob(context, m_long);
        QVERIFY(job);
        ConversionJob::Request plan = request(QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 -b:a 96k [InpuFilePath]out.mkv"));
        // Over 24 s this is 50,000 bytes a second, or 400 kbit/s. The audio takes 96 of them,
        // which leaves about 300 for the picture.
        const qint64 whole = 1'200'000;
        plan.goal = JobGoal::size(whole);
        job->setPlan(plan);
        SamplePreview preview(nullptr);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        // Checked with QVERIFY2 instead of QCOMPARE so that a failure prints the preview's reason.
        QVERIFY2(preview.state() == SamplePreview::State::Done, qPrintable(preview.failureReason()));
        const QList<QStringList> runs = preview.runs();
        // Two passes and the measure are the least; the plan may run more steps than that.
        QVERIFY(runs.size() >= 3);
        QVERIFY2(runs.at(0).contains(QStringLiteral("-pass")) && runs.at(0).last() == QStringLiteral("-"),
                 qPrintable(runs.at(0).join(u' ')));
        QVERIFY(runs.at(1).contains(QStringLiteral("-b:v")));
        QCOMPARE(runs.at(1).last(), preview.sampleFile());
        // 10 s of 24: the sample within its share of the size, the whole predicted within it.
        const SampleEstimate::Figures &figures = preview.figures();
        // 1,200,000 * 10 / 24 = 500,000 bytes.
        QVERIFY2(figures.sampleBytes <= whole * 10 / 24, qPrintable(QString::number(figures.sampleBytes)));
        // The lower bound, 960,000 bytes, catches a plan that stays within the size by wasting it:
        // a sample of 400,000 bytes predicts exactly that and is not enough.
        QVERIFY2(figures.predictedBytes <= whole && figures.predictedBytes > whole * 8 / 10,
                 qPrintable(QString::number(figures.predictedBytes)));
        QVERIFY(figures.ssim.has_value());
    }

    // A quality goal: the search on the sample's stretch, then the sample at the value it chose;
    // a value found before is encoded at once.
    void qualityGoal()
    {
        TestJobContext context;
        auto job = probedJob(context, m_long);
        QVERIFY(job);
        // Names no -crf, so the one found in the encode below was put there by the plan.
        ConversionJob::Request plan = request(QStringLiteral("ffmpeg -i [InputFile] -c:v libx264 -preset ultrafast -c:a aac [InpuFilePath]out.mkv"));
        plan.goal = JobGoal::quality(0.95);
        job->setPlan(plan);
        SamplePreview preview(nullptr);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview, 300000));
        QVERIFY2(preview.state() == SamplePreview::State::Done, qPrintable(preview.failureReason()));
        // A copy, not a reference as in the other tests, because the same preview is started again
        // further down.
        const SampleEstimate::Figures searched = preview.figures();
        QVERIFY(searched.value.has_value());
        // Tries of samples and their measures, the sample at the value, its measure.
        const QList<QStringList> runs = preview.runs();
        // One try with its measure, the encode and the encode's measure make four; a search takes
        // more runs than that.
        QVERIFY(runs.size() > 4);
        // The last run is the measure, so the encode is the one before it.
        const QStringList encode = runs.at(runs.size() - 2);
        QCOMPARE(encode.last(), preview.sampleFile());
        QCOMPARE(encode.value(encode.indexOf(QStringLiteral("-crf")) + 1).toDouble(), *searched.value);
        QVERIFY(searched.ssim.has_value());
        // A little under the 0.95 asked for: the search judges its short samples, while this score
        // is for the whole stretch.
        QVERIFY2(*searched.ssim >= 0.94, qPrintable(QString::number(*searched.ssim)));

        plan.goal.foundValue = 30;
        job->setPlan(plan);
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        QCOMPARE(preview.state(), SamplePreview::State::Done);
        // The encode and its measure, with no search. The runs of the first start are not counted
        // in, so the list begins anew with each start.
        QCOMPARE(preview.runs().size(), 2);
        QVERIFY(preview.runs().at(0).contains(QStringLiteral("-crf")));
        QCOMPARE(preview.figures().value, std::optional<double>(30));
    }

    void goalPlanFails()
    {
        TestJobContext context;
        auto job = probedJob(context, m_short);
        QVERIFY(job);
        job->setPlan(request(kCommand));
        SamplePreview preview(nullptr);
        preview.setPlanMaker([](const StepPlanInputs &inputs) { return std::make_unique<TwoPassPlan>(inputs, true, nullptr); });
        QCOMPARE(preview.start(*job, true), SamplePreview::Refusal::None);
        QVERIFY(waitFinished(preview));
        QCOMPARE(preview.state(), SamplePreview::State::Failed);
        // The plan's own words reach the user of the preview unchanged.
        QCOMPARE(preview.failureReason(), QStringLiteral("too big"));
        // Just the first pass: after the plan's failure neither the encode nor the measure is run.
        QCOMPARE(preview.runs().size(), 1);
    }

    // In a conversion slot of the budget: waiting while the share is full, at once when asked so,
    // and the slot given back at the end or the abort.
    void withinTheBudget()
    {
        TestJobContext context;
        auto job = probedJob(context, m_long);
        QVERIFY(job);
        job->setPlan(request(kCommand));
        // Declared before the slot and the previews, so it is destroyed after them and is still
        // there when they give back what they hold.
        RunBudget budget;
        budget.setShare(RunBudget::Kind::Conversion, 1);
        // Fills the share of one for as long as the variable holds the slot.
        RunBudget::Slot taken = budget.take(RunBudget::Kind::Conversion);
        QVERIFY(taken);

        SamplePreview waiting(&budget);
        QSignalSpy finished(&waiting, &SamplePreview::finished);
        // Having to wait is not a refusal: the start is accepted, and the state tells that it has
        // not begun.
        QCOMPARE(waiting.start(*job, false), SamplePreview::Refusal::None);
        QCOMPARE(waiting.state(), SamplePreview::State::Waiting);
        QCOMPARE(budget.waiting(RunBudget::Kind::Conversion), 1);
        // Aborting a preview that never ran still ends it with one finished signal, and takes it
        // out of the queue so that a slot freed later is not given to it.
        waiting.abort();
        QCOMPARE(waiting.state(), SamplePreview::State::Aborted);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(budget.waiting(RunBudget::Kind::Conversion), 0);

        QCOMPARE(waiting.start(*job, false), SamplePreview::Refusal::None);
        QCOMPARE(waiting.state(), SamplePreview::State::Waiting);
        // Giving the slot back starts the waiting preview within this call: the next line finds it
        // running without any return to the event loop.
        taken.reset();
        QCOMPARE(waiting.state(), SamplePreview::State::Running);
        QCOMPARE(budget.running(RunBudget::Kind::Conversion), 1);
        QVERIFY(waitFinished(waiting));
        QCOMPARE(waiting.state(), SamplePreview::State::Done);
        // The slot is given back when the preview ends, not when it is destroyed: the object still
        // exists here.
        QCOMPARE(budget.running(RunBudget::Kind::Conversion), 0);

        // Asked by hand: at once, over the share.
        taken = budget.take(RunBudget::Kind::Conversion);
        SamplePreview atOnce(&budget);
        QCOMPARE(atOnce.start(*job, true), SamplePreview::Refusal::None);
        QCOMPARE(atOnce.state(), SamplePreview::State::Running);
        // A start at once does not wait for the share but is counted all the same, so the budget
        // shows two running with a share of one.
        QCOMPARE(budget.running(RunBudget::Kind::Conversion), 2);
        atOnce.abort();
        QCOMPARE(atOnce.state(), SamplePreview::State::Aborted);
        QVERIFY(atOnce.sampleFile().isEmpty());
        // What remains is the slot held by the test; the aborted preview has given back its own.
        QCOMPARE(budget.running(RunBudget::Kind::Conversion), 1);
    }
};

// Runs the tests with a QCoreApplication: the processes and signals need an event loop but no
// display. The .moc file is included because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_sample_preview)
#include "tst_sample_preview.moc"
