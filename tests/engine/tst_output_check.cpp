// The check of a job's output: decoded whole once written, its length set against the planned
// one. Inputs cut short with `head -c` keep the length their header declares, and their
// conversions exit 0.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "core/TimeRange.h"
#include "engine/ConversionJob.h"
#include "engine/StepPlan.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

// All tests share one sandbox and two source clips, made once before the first test. Nothing is
// cleaned between rows, so tests that write the same output name several times remove what an
// earlier row left.
class tst_output_check : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_video; // 6 s, its index first: a cut keeps the whole length in its header
    QString m_audio; // the same, sound only

    // The first `share` of `path`'s bytes as a file of its own.
    QString cut(const QString &path, double share)
    {
        // The copy lies beside its source, in the work folder, so a cut input and a whole one lead
        // to the same output path. Rows that cut the same clip write the same file anew.
        const QString out = QFileInfo(path).path() + "/cut-" + QFileInfo(path).fileName();
        // Rounds down to whole bytes: half of 1001 bytes is 500.
        const qint64 bytes = qint64(double(QFileInfo(path).size()) * share);
        int rc = -1;
        // Both paths are filled in by one arg() call, so a percent sign and digit inside the first
        // is not taken for a place to fill. rc starts at -1, so a shell that never ran does not
        // count as success.
        TestEnv::runTool("sh", {"-c", QString("head -c %1 '%2' > '%3'").arg(bytes).arg(path, out)}, &rc);
        return rc == 0 ? out : QString();
    }

private slots:
    void initTestCase()
    {
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
        const QString work = m_sandbox->workDir();
        // The +faststart flag matters: ffmpeg otherwise writes an MP4's index at the end, where
        // the cut would remove it, and the input could not be opened at all instead of just being
        // short.
        m_video = TestEnv::makeClip(work + "/video.mp4", 6, true, "320x240",
                                    {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-movflags", "+faststart"},
                                    "testsrc2");
        QVERIFY(!m_video.isEmpty());
        const QStringList sound{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=duration=6",
                                "-c:a", "aac", "-movflags", "+faststart", work + "/audio.m4a"};
        int rc = -1;
        TestEnv::runTool("ffmpeg", sound, &rc);
        // A failure here, in initTestCase(), makes Qt Test skip the test functions, so none of
        // them runs without its clips.
        QCOMPARE(rc, 0);
        m_audio = work + "/audio.m4a";
    }

    void checked_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("probeFirst");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<QString>("range"); // "begin-end", empty: the whole input
        // The seconds the output should last, as worked out from the input's declared length or
        // the range; -1 when no check is planned.
        QTest::addColumn<double>("planned");
        // Whether the conversion is expected to be accepted, not whether the output really is
        // complete: the unchecked row with a truncated input has true here.
        QTest::addColumn<bool>("whole");

        QTest::newRow("whole") << false << false << true << true << QString() << 6.0 << true;
        QTest::newRow("truncated") << false << true << true << true << QString() << 6.0 << false;
        // No probe runs first, so the planned 6 s must come from what the conversion itself
        // reports about its input.
        QTest::newRow("truncated, read by its conversion") << false << true << false << true << QString() << 6.0 << false;
        QTest::newRow("a range") << false << false << true << true << QString("00:00:01-00:00:04") << 3.0 << true;
        // From 1 s to 5 s plans 4 s, which the header's declared length allows; half of the bytes
        // runs out before the range ends.
        QTest::newRow("a range past the cut") << false << true << true << true << QString("00:00:01-00:00:05") << 4.0 << false;
        QTest::newRow("audio, whole") << true << false << true << true << QString() << 6.0 << true;
        QTest::newRow("audio, truncated") << true << true << true << true << QString() << 6.0 << false;
        // The same cut input as above, but with nothing to measure the output it passes as
        // converted.
        QTest::newRow("truncated, not checked") << false << true << true << false << QString() << -1.0 << true;
    }

    // A whole output passes, with its figures; a short one fails, saying what was found, and its
    // output goes as any failed run's does.
    void checked()
    {
        QFETCH(bool, audio);
        QFETCH(bool, truncated);
        QFETCH(bool, probeFirst);
        QFETCH(bool, checks);
        QFETCH(QString, range);
        QFETCH(double, planned);
        QFETCH(bool, whole);
        const QString input = truncated ? cut(audio ? m_audio : m_video, 0.5) : (audio ? m_audio : m_video);
        QVERIFY(!input.isEmpty());
        TestJobContext context;
        context.probes = probeFirst;
        context.checks = checks;
        // Without a probe there is nothing to wait for, so the job is made directly and started as
        // it is.
        auto job = probeFirst ? probedJob(context, input) : std::make_unique<ConversionJob>(input, &context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        const QString out = m_sandbox->workDir() + (audio ? "/checked.mka" : "/checked.mkv");
        // The command has no -y, so a file left by an earlier row would stand in the way of this
        // run.
        QFile::remove(out);
        ConversionJob::Request request;
        request.presetCommand = audio ? "ffmpeg -i [InputFile] -c:a mp2 [InpuFilePath]checked.mka"
                                      : "ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]checked.mkv";
        if (!range.isEmpty())
            request.range = TimeRange::read(true, range.section('-', 0, 0), range.section('-', 1, 1));
        // An empty result means the job started; a value would be the outcome of a refusal.
        QVERIFY(!job->start(request));
        // The check is a step of its own after the single conversion.
        QCOMPARE(job->steps().size(), size_t(checks ? 2 : 1));
        QVERIFY(waitEnded(*job));
        const JobOutcome &outcome = job->outcome();
        const QStringList log = joinedLines(lines);
        QCOMPARE(outcome.measures.plannedSeconds, planned);
        if (whole) {
            QCOMPARE(job->state(), JobState::Terminated);
            QCOMPARE(outcome.kind, JobOutcome::Kind::Converted);
            // The size is reported with or without the check; only the measured length depends on
            // it.
            QCOMPARE(outcome.measures.bytes, QFileInfo(out).size());
            if (checks) {
                QVERIFY2(qAbs(outcome.measures.seconds - planned) < 0.1, qPrintable(QString::number(outcome.measures.seconds)));
                QVERIFY(log.contains(QString("--> The output decodes whole: %1 s long, %2 s were planned.")
                                         .arg(outcome.measures.seconds, 0, 'f', 1)
                                         .arg(planned, 0, 'f', 1)));
            } else {
                // Stays at -1 when nothing measured the output, which keeps it apart from a length
                // of 0.
                QCOMPARE(outcome.measures.seconds, -1.0);
            }
            return;
        }
        QCOMPARE(job->state(), JobState::Failed);
        QCOMPARE(outcome.kind, JobOutcome::Kind::Failed);
        QCOMPARE(outcome.failure, JobOutcome::Failure::ShortOutput);
        // The output must hold something, yet fall short by more than half a second: for 6 s
        // planned, between 0 and 5.5 s. An empty output would be another kind of failure.
        QVERIFY2(outcome.measures.seconds > 0 && outcome.measures.seconds < planned - 0.5,
                 qPrintable(QString::number(outcome.measures.seconds)));
        // Built from the measured figure with one decimal, so the reason and the outcome must
        // agree: 2.96 s is told as "3.0 s".
        const QString found = QString("the output is %1 s long, %2 s were planned")
                                  .arg(outcome.measures.seconds, 0, 'f', 1)
                                  .arg(planned, 0, 'f', 1);
        QCOMPARE(job->failureReason(), found);
        QCOMPARE(log.last(), "--> Conversion failed (" + found + ")");
        QVERIFY(!QFile::exists(out));
    }

    void quality_data()
    {
        QTest::addColumn<bool>("checks");
        QTest::addColumn<QString>("range");
        QTest::addColumn<double>("planned");
        QTest::newRow("checked") << true << QString() << 6.0;
        QTest::newRow("checked, a range") << true << QString("00:00:02-00:00:05") << 3.0;
        QTest::newRow("not checked") << false << QString() << 6.0;
    }

    // With a goal of quality, the check's run measures the output whole against the input's range,
    // after the search and the encode with the value it chose: the whole output's SSIM is in the
    // outcome and in the log. Without the check, nothing is added to the goal's plan.
    void quality()
    {
        QFETCH(bool, checks);
        QFETCH(QString, range);
        QFETCH(double, planned);
        TestJobContext context;
        context.checks = checks;
        auto job = probedJob(context, m_video);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // The rows of this test all write this one file.
        QFile::remove(m_sandbox->workDir() + "/measured.mkv");
        ConversionJob::Request request;
        request.presetCommand = "ffmpeg -i [InputFile] -c:v mpeg4 -q:v 3 -c:a mp2 [InpuFilePath]measured.mkv";
        request.goal = JobGoal::quality(JobGoal::Level::Good);
        if (!range.isEmpty())
            request.range = TimeRange::read(true, range.section('-', 0, 0), range.section('-', 1, 1));
        QVERIFY(!job->start(request));
        // Holds without the check too: the goal's search and encode make more than two steps by
        // themselves.
        QVERIFY(job->steps().size() > 2);
        QCOMPARE(job->steps().back().kind == JobStep::Kind::Check, checks);
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        // Looked at again after the run, because a goal's plan may replace its coming steps on the
        // way and the check must still be last.
        QCOMPARE(job->steps().back().kind == JobStep::Kind::Check, checks);
        const JobOutcome::Measures &measures = job->outcome().measures;
        // The value chosen by the search is reported whether or not the output is checked
        // afterwards.
        QVERIFY(measures.value);
        if (!checks) {
            QVERIFY(!measures.ssim);
            QCOMPARE(measures.seconds, -1.0);
            return;
        }
        QVERIFY(measures.ssim);
        // Strictly below 1, since the mpeg4 encode is lossy: a score of exactly 1 would suggest
        // that a file was compared with itself.
        QVERIFY2(*measures.ssim > 0.9 && *measures.ssim < 1, qPrintable(QString::number(*measures.ssim)));
        QVERIFY2(qAbs(measures.seconds - planned) < 0.1, qPrintable(QString::number(measures.seconds)));
        const QStringList log = joinedLines(lines);
        QVERIFY(log.contains(QString("--> The whole output's SSIM against the input: %1.").arg(*measures.ssim, 0, 'f', 4)));
        // The search steps must not announce a decoded output of their own: the line appears once,
        // for the final file.
        QCOMPARE(log.filter("--> The output decodes whole").size(), 1);
    }

    // An output ffmpeg cannot read at all: the check's own run fails, and says why.
    void undecodable()
    {
        TestJobContext context;
        context.checks = true;
        auto job = probedJob(context, m_video);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // -f rawvideo overrides what the .mkv name suggests, so the file holds bare frames with no
        // header to recognise. The conversion itself succeeds, and only reading the file back
        // fails.
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -f rawvideo -y [InpuFilePath]raw.mkv"}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QCOMPARE(job->outcome().failure, JobOutcome::Failure::Undecodable);
        QVERIFY2(job->failureReason().contains("Invalid data found"), qPrintable(job->failureReason()));
        // The plan is known before the check runs, so it is reported even though no length could
        // be measured.
        QCOMPARE(job->outcome().measures.plannedSeconds, 6.0);
        // The log's last line gives the general cause, while failureReason() carries ffmpeg's own
        // words.
        QCOMPARE(joinedLines(lines).last(), QStringLiteral("--> Conversion failed (the output does not decode)"));
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/raw.mkv"));
    }

    // Whatever steps a goal's plan makes, and however it replaces those to come, the check
    // follows the last of them.
    void afterAnotherPlan()
    {
        TestJobContext context;
        context.checks = true;
        auto job = probedJob(context, m_video);
        QVERIFY(job);
        const QString out = m_sandbox->workDir() + "/planned.mkv";
        QFile::remove(out);
        // A first pass that writes nothing, then a plan of two: the output's encode, made anew.
        struct TwoRuns : StepPlan
        {
            QStringList command;
            QString input;
            std::vector<JobStep> steps() override
            {
                // Reads one second into the null muxer, so it leaves no file; the final true is
                // given only to the steps that write the output.
                return {JobStep{JobStep::Kind::Conversion, {"ffmpeg", "-i", input, "-t", "1", "-f", "null", "-"}, 1},
                        JobStep{JobStep::Kind::Conversion, command, 1, true}};
            }
            StepVerdict stepEnded(const StepEnd &end) override
            {
                StepVerdict verdict;
                // Only the end of the first step changes the plan. Doing so after the encode as
                // well would put another encode behind it each time.
                if (end.index == 0) {
                    verdict.replaceRest = true;
                    verdict.rest = {JobStep{JobStep::Kind::Conversion, command, 2, true}};
                }
                return verdict;
            }
            // An arbitrary figure, there to show that the inner plan's measures still reach the
            // outcome through the wrapper that adds the check.
            void addMeasures(JobOutcome &outcome) const override { outcome.measures.value = 23; }
        };
        // Must be set before start(), which is when the job asks for its plan. The inner plan
        // takes the job's own resolved command and input, then is handed over to the wrapper.
        job->setPlanMaker([](const StepPlanInputs &inputs) {
            auto inner = std::make_unique<TwoRuns>();
            inner->command = inputs.command.args;
            inner->input = inputs.inputPath;
            StepPlanInputs checked = inputs;
            return WithOutputCheck(std::move(inner), checked);
        });
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]planned.mkv"}));
        // The two steps of the inner plan plus the check.
        QCOMPARE(job->steps().size(), size_t(3));
        QCOMPARE(job->steps().back().kind, JobStep::Kind::Check);
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        // Still three: the new encode took the place of the old one, and the check was neither
        // lost nor doubled.
        QCOMPARE(job->steps().size(), size_t(3));
        QCOMPARE(job->steps().back().kind, JobStep::Kind::Check);
        // Weight 2 belongs to the replacement, the encode first planned had 1, so this shows which
        // of the two ran.
        QCOMPARE(job->steps().at(1).weight, 2.0);
        QCOMPARE(job->outcome().measures.value, std::optional<double>(23));
        // Nearly the clip's whole 6 s: what was measured is the encode's output, not the one
        // second read by the first step.
        QVERIFY(job->outcome().measures.seconds > 5.9);
        QCOMPARE(job->outcome().measures.bytes, QFileInfo(out).size());
    }
};

QTEST_GUILESS_MAIN(tst_output_check)
#include "tst_output_check.moc"
