// The job engine on its own: no widget, no QApplication, the real ffmpeg. Everything is awaited
// through the job's signals.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "core/String_Unit.h"
#include "panel/ProgressText.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using TestContext = TestJobContext;

} // namespace

// Drives a single conversion job from its probe to its end and checks its states, signals, output
// lines and files. A test takes a probed job on a fresh clip, attaches its spies, calls start()
// with a command template and, unless the start is refused, waits for the job to end. The first
// tests run one command; the later ones install a step planner or a plan maker, so that one job
// covers several runs. The sandbox and clip are shared through the fixture and made anew for each
// test and data row.
class tst_conversion_job : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Path of the current clip, set by init(). It is the default input of probedJob() and the
    // input of firstPass(), so neither works before init() has run.
    QString m_clip;

    // A probed job on the test clip.
    std::unique_ptr<ConversionJob> probedJob(TestContext &context, const QString &input = QString())
    {
        // The leading :: reaches the helper outside the class; without it this method would call
        // itself without end. The result can be null, so callers check it before use.
        return ::probedJob(context, input.isEmpty() ? m_clip : input);
    }

private slots:
    void init()
    {
        // Makes a clip of 3 seconds, the length the probe check expects as "00:00:03". A failure
        // here keeps the test's body from running.
        QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 3));
    }

    void cleanup()
    {
        // Runs after a failed check too. The test's job is a local, already destroyed by now, so
        // it never outlives the folder it works in.
        m_sandbox.reset();
    }

    void probeAndConvert()
    {
        // Declared before the job, which is made with it, so that it is destroyed after the job.
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QCOMPARE(job->probe().FReadableInputDuration, QStringLiteral("00:00:03"));
        QCOMPARE(job->state(), JobState::Waiting);

        // The spies come before start(), since signals sent during that call would otherwise be
        // missed.
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy states(job.get(), &ConversionJob::stateChanged);
        QSignalSpy progress(job.get(), &ConversionJob::progressed);
        QSignalSpy warnings(job.get(), &ConversionJob::warning);
        const QString out = m_sandbox->workDir() + "/out.mkv";
        // start() returns a refusal, so an empty result is the good case. The placeholders are
        // filled in by the job: [InpuFilePath]out.mkv has to become out.mkv in the work folder, as
        // the output name below confirms.
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]out.mkv"}));
        QCOMPARE(job->state(), JobState::Converting);
        QCOMPARE(job->outputFilename(), out);
        QVERIFY(job->updateTimer()->isActive());
        QVERIFY(waitEnded(*job));

        QCOMPARE(job->state(), JobState::Terminated);
        // One change to Converting and one to Terminated; the probe's own changes came before the
        // spy.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.last().at(0).value<JobState>(), JobState::Terminated);
        QVERIFY(!job->updateTimer()->isActive());
        QVERIFY(QFile::exists(out));
        // The clip lasts 3 seconds: 2.5 allows for small differences in length but still catches
        // an output that was cut short.
        QCOMPARE(TestEnv::probeDuration(out) > 2.5, true);
        const QStringList text = joinedLines(lines);
        QCOMPARE(text.value(0), "--> " + job->command());
        // ffmpeg prints this heading once for its one output, so a second match would mean that
        // lines were told twice.
        QVERIFY(text.filter(QStringLiteral("Output #0")).size() == 1);
        const ProgressLabels last = PanelProgress(progress.last().at(0).value<ProgressFigures>(), job->readableOutputDuration());
        QCOMPARE(last.progression, std::optional<QString>(QStringLiteral("100 %")));
        QCOMPARE(last.processId, std::optional<QString>(QStringLiteral("Process ID :")));
        QCOMPARE(warnings.count(), 0);
        // A job converts once.
        QVERIFY(!job->start({"ffmpeg -i [InputFile] [InpuFilePath]again.mkv"}));
        // The second start() returns an empty result just as a real start does, so the return
        // value can't tell them apart; the absent file is what is checked.
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/again.mkv"));
    }

    void abort()
    {
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // -re paces the run at the input's speed: it is still going when the abort comes.
        QVERIFY(!job->start({"ffmpeg -re -i [InputFile] -c:v mpeg4 [InpuFilePath]aborted.mkv"}));
        // The process id is 0 until the program runs. Without this wait the abort could come
        // before there is a process to end.
        QTRY_VERIFY_WITH_TIMEOUT(job->conversionRunner()->ProcessId() != 0, 30000);
        const quint32 pid = job->conversionRunner()->ProcessId();
        job->abort();
        // The state changes within abort() itself, while the end is awaited separately. It must
        // still be Aborted afterwards: the exit of the stopped process must not turn it into
        // Failed.
        QCOMPARE(job->state(), JobState::Aborted);
        QVERIFY(!job->updateTimer()->isActive());
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Aborted);
        QVERIFY(!TestEnv::processAlive(pid));
        job->flushOutput();
        QVERIFY(joinedLines(lines).contains(QStringLiteral("--> Aborted by user !")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("reason");
        // ffmpeg prints its own error here, so no warning is due and the exit code alone makes the
        // reason.
        QTest::newRow("unknown encoder") << "ffmpeg -i [InputFile] -c:v no_such_codec [InpuFilePath]bad.mkv"
                                         << QStringList{} << "--> Conversion failed (exit code 1)";
        // The command true exits with 0 and prints nothing: a zero exit code is not enough for a
        // conversion to count as done.
        QTest::newRow("program prints nothing") << "true [InputFile] [InpuFilePath]bad.mkv"
                                                << QStringList{"No conversion done ! No output for this command."}
                                                << "--> Conversion failed (exit code 0)";
        // The warning is the same as for a silent program, but the reason tells them apart: no
        // process ran, so there is no exit code to give.
        QTest::newRow("program missing") << "no-such-program-here -i [InputFile] [InpuFilePath]bad.mkv"
                                         << QStringList{"No conversion done ! No output for this command."}
                                         << "--> Conversion failed (could not start)";
    }

    // Failures are told by signals: nothing waits on a dialog.
    void failures()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, warnings);
        QFETCH(QString, reason);
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy told(job.get(), &ConversionJob::warning);
        QVERIFY(!job->start({command}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QStringList texts;
        for (const QList<QVariant> &args : told)
            texts << args.at(0).toString();
        QCOMPARE(texts, warnings);
        // The reason has to be the last line, after anything the program printed.
        QCOMPARE(joinedLines(lines).last(), reason);
        QVERIFY(!QFile::exists(m_sandbox->workDir() + "/bad.mkv"));
    }

    void outputTaken_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("busy");
        QTest::newRow("file exists") << true << false;
        QTest::newRow("another job writes it") << false << true;
    }

    // A start is refused when the output exists or another job is writing it. Each row sets up
    // just one of the two, so the cause returned can be told from the row.
    void outputTaken()
    {
        QFETCH(bool, exists);
        QFETCH(bool, busy);
        TestContext context;
        const QString out = m_sandbox->workDir() + "/taken.mkv";
        if (exists) {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The file is not created in this row: the context alone reports the path as taken.
        if (busy)
            context.busyOutput = out;
        auto job = probedJob(context);
        QVERIFY(job);
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        // The command carries ffmpeg's own -y, yet an existing file is still refused: the job
        // decides before ffmpeg is run.
        QCOMPARE(refusedFor(job->start({"ffmpeg -i [InputFile] -y " + out})),
                 exists ? JobOutcome::Cause::OutputExists : JobOutcome::Cause::OutputInUse);
        // A refusal leaves the job as it was before: still waiting, with no process started and no
        // line of output.
        QCOMPARE(job->state(), JobState::Waiting);
        QVERIFY(!job->conversionRunner()->started());
        QCOMPARE(lines.count(), 0);
        // The output name is known even after a refusal, so the caller can tell which file was in
        // the way.
        QCOMPARE(job->outputFilename(), out);
    }

    // Two runs under one progress, which only grows: the first's half, then the second's; one end,
    // after the second, which writes the output.
    void twoSteps()
    {
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        // The planner gets the parsed command and returns the runs to make in its place. Both
        // steps carry the same 1, and the checks below expect each to take half of the job's
        // progress.
        job->setStepPlanner([this](const ConversionCommand &command) {
            return std::vector<JobStep>{firstPass(), {JobStep::Kind::Conversion, command.args, 1}};
        });
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy states(job.get(), &ConversionJob::stateChanged);
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        QList<std::pair<qsizetype, int>> percents; // the step running, the job's percent
        // The step is noted with each percent as it arrives, because stepIndex() read after the
        // end would give only the last step.
        connect(job.get(), &ConversionJob::progressed, job.get(), [&percents, &job](const ProgressFigures &figures) {
            percents.append({job->stepIndex(), figures.percent});
        });
        const QString out = m_sandbox->workDir() + "/two.mkv";
        QVERIFY(!job->start({"ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]two.mkv"}));
        QCOMPARE(job->steps().size(), size_t(2));
        QCOMPARE(job->stepIndex(), 0);
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        QCOMPARE(job->outcome().kind, JobOutcome::Kind::Converted);
        QCOMPARE(job->stepIndex(), 1);
        QCOMPARE(ended.count(), 1);
        // Converting, then Terminated: passing from the first run to the second is no change of
        // state.
        QCOMPARE(states.count(), 2);
        QVERIFY(QFile::exists(out));
        QCOMPARE(commandNotes(lines), QStringList({"--> " + String_Unit::JoinCommand(firstPass().arguments), "--> " + job->command()}));
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last().second, 100);
        for (qsizetype i = 0; i < percents.size(); ++i) {
            const auto [step, percent] = percents.at(i);
            // Halfway through the first run is about 25 percent, halfway through the second about
            // 75. Exactly 50 is allowed on both sides, as the end of one and the start of the
            // other.
            QVERIFY2(step == 0 ? percent <= 50 : percent >= 50, qPrintable(QString::number(percent)));
            if (i > 0)
                QVERIFY2(percent >= percents.at(i - 1).second, qPrintable(QString::number(percent)));
        }
    }

    void firstStepEnds_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("aborted") << true;
        QTest::newRow("failed") << false;
    }

    // The first of two runs is aborted, or fails: the job ends there, as that run ended, and the
    // second never starts.
    void firstStepEnds()
    {
        QFETCH(bool, abort);
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        // The abort row needs a run that is still going when the abort comes; the other row needs
        // one that ends by itself with an error. Neither writes a file.
        const JobStep first = abort ? firstPass()
                                    : JobStep{JobStep::Kind::Conversion,
                                              {"ffmpeg", "-i", m_clip, "-c:v", "no_such_codec", "-f", "null", "/dev/null"}, 1};
        job->setStepPlanner([first](const ConversionCommand &command) {
            return std::vector<JobStep>{first, {JobStep::Kind::Conversion, command.args, 1}};
        });
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        const QString out = m_sandbox->workDir() + "/never.mkv";
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]never.mkv"}));
        if (abort) {
            QTRY_VERIFY_WITH_TIMEOUT(job->conversionRunner()->ProcessId() != 0, 30000);
            job->abort();
        }
        QVERIFY(waitEnded(*job));
        QCOMPARE(ended.count(), 1);
        // The index still points to the first step, and just one command was noted: together they
        // show that the second run was never started.
        QCOMPARE(job->stepIndex(), 0);
        QCOMPARE(commandNotes(lines), QStringList{"--> " + String_Unit::JoinCommand(first.arguments)});
        QVERIFY(!QFile::exists(out));
        if (abort) {
            QCOMPARE(job->state(), JobState::Aborted);
            QCOMPARE(job->outcome().kind, JobOutcome::Kind::Aborted);
            return;
        }
        QCOMPARE(job->state(), JobState::Failed);
        QCOMPARE(job->outcome().kind, JobOutcome::Kind::Failed);
        QCOMPARE(job->outcome().failure, JobOutcome::Failure::ExitCode);
        // The reason is ffmpeg's own message, while the last output line gives only the exit code.
        // Both must be kept.
        QCOMPARE(job->failureReason(), QStringLiteral("Unknown encoder 'no_such_codec'"));
        QCOMPARE(job->outcome().reason, job->failureReason());
        QCOMPARE(joinedLines(lines).last(), QStringLiteral("--> Conversion failed (exit code 1)"));
    }

    void planFollowsEachStep_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("writes the output again") << false;
        QTest::newRow("fails the run") << true;
    }

    // A plan hears each step that exited well: it may add a step that writes the output again, or
    // end the run as failed, its own output removed, with the figures it found.
    void planFollowsEachStep()
    {
        QFETCH(bool, fail);
        // Writes the output, and once it is there either runs the command again over it or fails.
        class Retry : public StepPlan
        {
        public:
            Retry(const StepPlanInputs &inputs, bool fail) : m_args(inputs.command.args), m_fail(fail) {}
            std::vector<JobStep> steps() override { return {JobStep{JobStep::Kind::Conversion, m_args, 1, true}}; }
            // Called when a step has ended well. After the first step it adds a note and either
            // fails the run or asks for another one; after the second it returns an empty verdict,
            // which lets the job finish.
            StepVerdict stepEnded(const StepEnd &end) override
            {
                StepVerdict verdict;
                // Stored before the early return, so that the size from the second run replaces
                // the first one's and addMeasures() reports the final file.
                m_bytes = end.outputBytes;
                // Without the index check each new run would ask for one more, and the job would
                // never end.
                if (end.index > 0 || end.outputBytes <= 0)
                    return verdict;
                verdict.notes << QStringLiteral("again");
                if (m_fail) {
                    // Only the failure and the size are filled in here; the test expects the job
                    // itself to add the output path.
                    JobOutcome failed;
                    failed.failure = JobOutcome::Failure::OverSize;
                    failed.measures.bytes = end.outputBytes;
                    verdict.failed = failed;
                    return verdict;
                }
                QStringList again = m_args;
                // Goes right after the program's name: "ffmpeg -i ..." becomes "ffmpeg -y -i ...".
                // The first run's output is still there, and without -y ffmpeg would not overwrite
                // it unasked.
                again.insert(1, QStringLiteral("-y"));
                // No step is left after the first, so replacing the rest with one step makes two
                // in all, the count checked at the end.
                verdict.replaceRest = true;
                verdict.rest = {JobStep{JobStep::Kind::Conversion, again, 1, true}};
                return verdict;
            }
            void addMeasures(JobOutcome &outcome) const override
            {
                outcome.measures.bytes = m_bytes;
                // A fixed number that matches the converting row, where the command runs twice.
                outcome.measures.attempts = 2;
            }

        private:
            QStringList m_args;
            bool m_fail;
            // Stays -1 until a step has ended, so an unknown size differs from an empty file.
            qint64 m_bytes = -1;
        };
        TestContext context;
        auto job = probedJob(context);
        QVERIFY(job);
        // The maker is called with the job's inputs and hands over a new plan through a
        // unique_ptr, so the test keeps no pointer to it.
        job->setPlanMaker([fail](const StepPlanInputs &inputs) { return std::make_unique<Retry>(inputs, fail); });
        QSignalSpy lines(job.get(), &ConversionJob::outputLines);
        QSignalSpy ended(job.get(), &ConversionJob::ended);
        const QString out = m_sandbox->workDir() + "/again.mkv";
        QVERIFY(!job->start({"ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]again.mkv"}));
        QVERIFY(waitEnded(*job));
        QCOMPARE(ended.count(), 1);
        QVERIFY(joinedLines(lines).contains(QStringLiteral("--> again")));
        if (fail) {
            QCOMPARE(job->state(), JobState::Failed);
            QCOMPARE(job->outcome().failure, JobOutcome::Failure::OverSize);
            QVERIFY(job->outcome().measures.bytes > 0);
            QCOMPARE(job->outcome().outputPath, out);
            // The first run did write this file, so its absence shows that the failed verdict had
            // it removed.
            QVERIFY(!QFile::exists(out));
            QCOMPARE(commandNotes(lines).size(), 1);
            // Only the start is compared, as the size that follows depends on the encoder.
            QVERIFY(joinedLines(lines).last().startsWith(QStringLiteral("--> Conversion failed (the output is ")));
            return;
        }
        QCOMPARE(job->state(), JobState::Terminated);
        QCOMPARE(job->steps().size(), size_t(2));
        QCOMPARE(commandNotes(lines).size(), 2);
        QVERIFY(QFile::exists(out));
        QCOMPARE(job->outcome().measures.attempts, 2);
        // The size told must be that of the file now on disk, the one from the second run.
        QCOMPARE(job->outcome().measures.bytes, QFileInfo(out).size());
    }

private:
    // A run over the input at its own pace that writes nothing: a first pass.
    JobStep firstPass() const
    {
        // The pace set by -re keeps this run going for about the clip's 3 seconds, long enough to
        // be aborted midway and to report progress.
        return {JobStep::Kind::Conversion, {"ffmpeg", "-re", "-i", m_clip, "-f", "null", "/dev/null"}, 1};
    }

    // The commands the job noted as it started them.
    static QStringList commandNotes(const QSignalSpy &lines)
    {
        // The pattern is tied to the line's start and to the program's name, so other notes such
        // as "--> again" or the failure reason are not counted as commands.
        QStringList notes = joinedLines(lines).filter(QRegularExpression(QStringLiteral("^--> ffmpeg ")));
        return notes;
    }
};

// Runs the tests under a QCoreApplication, so code in the job that needed a widget or a display
// would not work here.
QTEST_GUILESS_MAIN(tst_conversion_job)
#include "tst_conversion_job.moc"
