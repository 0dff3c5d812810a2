// The session on its own: real ffmpeg, no widget. What becomes of each job comes as typed events.
#include "ProcessWatch.h"
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionSession.h"
#include "engine/OutputLock.h"
#include "ffmpeg/OutputTarget.h"
#include "records/OutputLedger.h"
#include "pictures/FrameGrabber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(JobOutcome::Kind)
Q_DECLARE_METATYPE(JobOutcome::Cause)

namespace {

const QString kOneOutput = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]same.mkv");
const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
const QString kQuickSame = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]same.mkv");

ConversionJob::Request request(const QString &command)
{
    ConversionJob::Request r;
    r.presetCommand = command;
    return r;
}

JobOutcome outcome(JobOutcome::Kind kind, JobOutcome::Cause cause = JobOutcome::Cause::None)
{
    JobOutcome o;
    o.kind = kind;
    o.cause = cause;
    o.inputPath = QStringLiteral("/in/a.mp4");
    return o;
}

} // namespace

class tst_session : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip; // 2 s

    ConversionJob *probed(ConversionSession &session, const QString &input) { return probedIn(session, input); }

private slots:
    void init() { QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 2)); }
    void cleanup() { m_sandbox.reset(); }

    // Two jobs of one session on one output: the session's own index of outputs refuses the
    // second while the first writes, and says why in the outcome's cause.
    void oneWriterPerOutput()
    {
        ConversionSession session;
        QSignalSpy ended(&session, &ConversionSession::jobEnded);
        ConversionJob *first = probed(session, m_clip);
        ConversionJob *second = probed(session, m_clip);
        QVERIFY(first && second);
        QVERIFY(!first->start(request(kOneOutput)));
        QCOMPARE(refusedFor(second->start(request(kOneOutput))), JobOutcome::Cause::OutputInUse);
        QCOMPARE(second->refusal().kind, JobOutcome::Kind::Refused);
        QCOMPARE(second->refusal().cause, JobOutcome::Cause::OutputInUse);
        QVERIFY(second->refusal().skipped());
        QCOMPARE(session.countStates().converting, 1);
        QCOMPARE(session.countStates().waiting, 1);

        QTRY_COMPARE_WITH_TIMEOUT(outcomesOf(ended, first).size(), 1, 60000);
        const JobOutcome done = outcomesOf(ended, first).constFirst();
        QCOMPARE(done.kind, JobOutcome::Kind::Converted);
        QCOMPARE(done.outputPath, m_sandbox->workDir() + QStringLiteral("/same.mkv"));
        QCOMPARE(session.countStates().terminated, 1);
        // Written now, the file is there: the same start is refused for that instead.
        QCOMPARE(refusedFor(second->start(request(kOneOutput))), JobOutcome::Cause::OutputExists);
        QCOMPARE(second->refusal().cause, JobOutcome::Cause::OutputExists);
        QVERIFY(outcomesOf(ended, second).isEmpty());
    }

    // Another input's output is refused as that input's: as one there already while its job
    // writes it, as that input's own once it is written.
    void anotherInputsOutput()
    {
        ConversionSession session;
        const QString other = m_sandbox->workDir() + QStringLiteral("/other.mp4");
        QVERIFY(QFile::copy(m_clip, other));
        ConversionJob *first = probed(session, m_clip);
        ConversionJob *second = probed(session, other);
        QVERIFY(first && second);
        QSignalSpy firstEnded(first, &ConversionJob::ended);
        QVERIFY(!first->start(request(kOneOutput)));
        std::optional<JobOutcome> refused = second->start(request(kOneOutput));
        QCOMPARE(refusedFor(refused), JobOutcome::Cause::OutputClaimed);
        QVERIFY(refused->outputTaken());
        QVERIFY(second->refusal().outputTaken());
        QVERIFY(refused->failed());
        QVERIFY(refused->reason.contains(QStringLiteral(" is also the output of ") + m_clip));
        QVERIFY(firstEnded.wait(60000));
        refused = second->start(request(kOneOutput));
        QCOMPARE(refusedFor(refused), JobOutcome::Cause::OutputClaimed);
        QVERIFY(!refused->outputTaken());
        QVERIFY(!second->refusal().outputTaken());
        QCOMPARE(second->state(), JobState::Waiting);
    }

    // A queued job whose start is refused ends its turn with the refusal as its outcome; the
    // notes of its output are the same facts in words.
    void queueRefusalIsAnOutcome()
    {
        ConversionSession session;
        QSignalSpy ended(&session, &ConversionSession::jobEnded);
        QSignalSpy noted(&session, &ConversionSession::jobNoted);
        QSignalSpy finished(&session, &ConversionSession::queueFinished);
        ConversionJob *converts = probed(session, m_clip);
        QVERIFY(converts);
        QVERIFY(TestEnv::writeAll(m_sandbox->workDir() + QStringLiteral("/taken.mkv"), "someone's"));
        ConversionJob *taken = probed(session, m_clip);
        QVERIFY(taken);
        ConversionJob::Request past = request(kQuick);
        past.range = TimeRange::read(true, QStringLiteral("00:10:00"), QStringLiteral("00:11:00"));
        ConversionJob *pastEnd = probed(session, m_clip);
        QVERIFY(pastEnd);
        session.queue().enqueue({{converts, request(kQuick)},
                                 {taken, request(QStringLiteral("ffmpeg -i [InputFile] [InpuFilePath]taken.mkv"))},
                                 {pastEnd, past}});
        QVERIFY(finished.wait(60000));

        QCOMPARE(outcomesOf(ended, converts).constFirst().kind, JobOutcome::Kind::Converted);
        const JobOutcome skipped = outcomesOf(ended, taken).constFirst();
        QCOMPARE(skipped.kind, JobOutcome::Kind::Refused);
        QCOMPARE(skipped.cause, JobOutcome::Cause::OutputExists);
        const JobOutcome badRange = outcomesOf(ended, pastEnd).constFirst();
        QCOMPARE(badRange.cause, JobOutcome::Cause::BadRange);
        QVERIFY(badRange.failed());
        QVERIFY(badRange.reason.startsWith(QStringLiteral("The range starts at 00:10:00")));

        const JobTally tally = finished.constFirst().constFirst().value<JobTally>();
        QCOMPARE(tally.converted, 1);
        QCOMPARE(tally.skipped, 1);
        QCOMPARE(tally.failed, 1);
        QCOMPARE(tally.failures.size(), 1);
        QCOMPARE(tally.failures.constFirst().reason, badRange.reason);
        QStringList notes;
        for (const QList<QVariant> &args : noted) {
            if (args.at(0).value<ConversionJob *>() != converts)
                notes << args.at(1).toString();
        }
        QCOMPARE(notes, (QStringList{QStringLiteral("Output file exists ! Conversion aborted !"), badRange.reason}));
        QCOMPARE(TestEnv::readAll(m_sandbox->workDir() + QStringLiteral("/taken.mkv")), QByteArray("someone's"));
    }

    // Sessions share nothing: a catalog listed for one is not the other's, and a job of one does
    // not hold an output for the other (the lock between instances still does).
    void sessionsShareNothing()
    {
        ConversionSession a;
        ConversionSession b;
        a.checkEncodersFor({QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]x.mkv")});
        QVERIFY(a.encoders().started());
        QVERIFY(!b.encoders().started());
        a.addJob(m_clip);
        QCOMPARE(a.jobs().size(), 1);
        QVERIFY(b.jobs().isEmpty());
    }

    // A removed job leaves the counts at once and is gone once control is back in the event loop.
    void removedJobGoes()
    {
        ConversionSession session;
        QSignalSpy removed(&session, &ConversionSession::jobRemoved);
        QPointer<ConversionJob> job = probed(session, m_clip);
        QVERIFY(job);
        QVERIFY(!job->start(request(kOneOutput)));
        const quint32 pid = job->conversionRunner()->ProcessId();
        session.removeJob(job);
        QCOMPARE(removed.count(), 1);
        QVERIFY(session.jobs().isEmpty());
        QCOMPARE(session.countStates().converting, 0);
        QTRY_VERIFY_WITH_TIMEOUT(job.isNull(), 10000);
        if (pid != 0)
            QTRY_VERIFY_WITH_TIMEOUT(!TestEnv::processAlive(pid), 10000);
        // The output is free again for a new job of the session.
        ConversionJob *again = probed(session, m_clip);
        QVERIFY(again);
        QFile::remove(m_sandbox->workDir() + QStringLiteral("/same.mkv"));
        QVERIFY(!again->start(request(kOneOutput)));
        again->abort();
    }

    // A retired job is gone, but the output it claimed stays its input's for the rest of the
    // session: another input is refused it, naming that input, while the same input may write it
    // again; a job removed instead leaves it free. Without a way to name retired inputs, retiring
    // is removing.
    void retiredJobKeepsItsClaim_data()
    {
        QTest::addColumn<bool>("retired");
        QTest::addColumn<bool>("named"); // setRetiredInputs was given
        QTest::newRow("retired") << true << true;
        QTest::newRow("removed") << false << true;
        QTest::newRow("retired, nobody names its input") << true << false;
    }
    void retiredJobKeepsItsClaim()
    {
        QFETCH(bool, retired);
        QFETCH(bool, named);
        ConversionSession session;
        QList<quint32> asked;
        if (named) {
            session.setRetiredInputs([this, &asked](quint32 key) {
                asked << key;
                return OutputLedger::InputOf(m_clip, QString());
            });
        }
        const QString other = m_sandbox->workDir() + QStringLiteral("/other.mp4");
        QVERIFY(QFile::copy(m_clip, other));
        QPointer<ConversionJob> first = probed(session, m_clip);
        QVERIFY(first);
        QSignalSpy firstEnded(first, &ConversionJob::ended);
        QVERIFY(!first->start(request(kQuickSame)));
        QVERIFY(firstEnded.wait(60000));
        QCOMPARE(first->outcome().kind, JobOutcome::Kind::Converted);
        if (retired)
            session.retireJob(first, 7);
        else
            session.removeJob(first);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        QVERIFY(session.jobs().isEmpty());
        QVERIFY(QFile::remove(m_sandbox->workDir() + QStringLiteral("/same.mkv")));

        ConversionJob *second = probed(session, other);
        QVERIFY(second);
        const std::optional<JobOutcome> refused = second->start(request(kQuickSame));
        if (retired && named) {
            QCOMPARE(refusedFor(refused), JobOutcome::Cause::OutputClaimed);
            QVERIFY(!refused->outputTaken());
            QVERIFY(refused->reason.contains(QStringLiteral(" is also the output of ") + m_clip));
            QCOMPARE(asked, QList<quint32>{7});
            // The same input again is no other input.
            ConversionJob *again = probed(session, m_clip);
            QVERIFY(again);
            QSignalSpy againEnded(again, &ConversionJob::ended);
            QVERIFY(!again->start(request(kQuickSame)));
            QVERIFY(againEnded.wait(60000));
            QCOMPARE(again->outcome().kind, JobOutcome::Kind::Converted);
        } else {
            QVERIFY(!refused);
            QVERIFY(asked.isEmpty());
            second->abort();
        }
    }

    // Probes, conversions, thumbnails and a panel's frames all draw on the session's one budget:
    // with every kind asked for at once, never more ffmpeg live than its bound. Each run but the
    // converted files' probes waits at a gate until every share is full, so that all kinds hold
    // their slots together.
    void childrenWithinTheBound_data()
    {
        QTest::addColumn<bool>("probesShareConversions");
        QTest::addColumn<int>("bound");
        QTest::newRow("each kind its own share") << false << 6;
        QTest::newRow("probes in the conversions' share") << true << 4;
    }

    void childrenWithinTheBound()
    {
        QFETCH(bool, probesShareConversions);
        QFETCH(int, bound);
        const auto copy = [this](const QString &name) {
            const QString path = m_sandbox->workDir() + u'/' + name + QStringLiteral(".mkv");
            return QFile::copy(m_clip, path) ? path : QString();
        };
        QStringList converted, probed, pictured;
        for (int i = 0; i < 3; ++i) {
            converted << copy(QStringLiteral("convert%1").arg(i));
            probed << copy(QStringLiteral("probe%1").arg(i));
            pictured << copy(QStringLiteral("picture%1").arg(i));
        }
        QVERIFY(!converted.contains(QString()) && !probed.contains(QString()) && !pictured.contains(QString()));
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY(!ffmpeg.isEmpty());
        const QString gate = m_sandbox->workDir() + QStringLiteral("/gate");
        TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"),
                             QStringLiteral("if [ \"$1\" = -i ] && [ $# -eq 2 ]; then case \"$2\" in */convert*) exec '%1' \"$@\" ;; esac; fi\n"
                                            "while [ ! -e '%2' ]; do sleep 0.05; done\n"
                                            "exec '%1' \"$@\"\n")
                                 .arg(ffmpeg, gate));

        ConversionSession session;
        RunBudget &runs = session.runs();
        runs.setShare(RunBudget::Kind::Conversion, 2);
        runs.setShare(RunBudget::Kind::Probe, 2);
        runs.setShare(RunBudget::Kind::Picture, 2);
        runs.setProbesShareConversions(probesShareConversions);
        QCOMPARE(runs.bound(), bound);
        // Held at the gate, a probe keeps its place (as the command line's do).
        session.probeQueue().setSlowAfterMs(session.probeQueue().noAnswerAfterMs());

        const quint32 self = quint32(QCoreApplication::applicationPid());
        const auto alive = [self] { return int(ProcessWatch::childrenOf(self).size()); };
        int most = 0;
        const auto look = [&] { most = qMax(most, alive()); };
        QTimer sample;
        connect(&sample, &QTimer::timeout, this, look);
        sample.start(1);
        connect(&session, &ConversionSession::jobStateChanged, this, look);
        connect(&session, &ConversionSession::jobEnded, this, look);

        QList<ConversionJob *> converts;
        for (const QString &path : std::as_const(converted))
            converts << session.addJob(path);
        for (ConversionJob *job : std::as_const(converts))
            QVERIFY(waitProbed(*job));
        QSignalSpy finished(&session, &ConversionSession::queueFinished);
        QList<QPair<ConversionJob *, ConversionJob::Request>> batch;
        for (ConversionJob *job : std::as_const(converts))
            batch.append({job, request(kQuick)});
        session.queue().enqueue(batch);
        QList<ConversionJob *> probes;
        for (const QString &path : std::as_const(probed))
            probes << session.addJob(path);
        ThumbnailQueue &thumbnails = session.thumbnails();
        QSignalSpy ready(&thumbnails, &ThumbnailQueue::ready);
        QSignalSpy failed(&thumbnails, &ThumbnailQueue::failed);
        for (const QString &path : std::as_const(pictured))
            thumbnails.request(path, 0.5);
        FrameGrabber frames(&runs);
        QSignalSpy grabbed(&frames, &FrameGrabber::grabbed);
        frames.request({pictured.constFirst(), 1.0, 64, 0});

        // Every share full, the rest waiting.
        QCOMPARE(runs.running(RunBudget::Kind::Conversion), 2);
        QCOMPARE(runs.running(RunBudget::Kind::Probe), probesShareConversions ? 0 : 2);
        QCOMPARE(runs.running(RunBudget::Kind::Picture), 2);
        QCOMPARE(runs.running(), bound);
        QCOMPARE(session.queue().runningCount(), 2);
        QCOMPARE(session.queue().queuedCount(), 1);
        QCOMPARE(session.probeQueue().waiting(), probesShareConversions ? 3 : 1);
        QCOMPARE(thumbnails.waiting(), 1);
        QVERIFY(!frames.busy());
        QTRY_COMPARE_WITH_TIMEOUT(alive(), bound, 30000);

        QVERIFY(TestEnv::writeAll(gate, QByteArray()));
        const auto allDone = [&] {
            return finished.count() == 1 && ready.count() + failed.count() == 3 && grabbed.count() == 1
                   && std::all_of(probes.cbegin(), probes.cend(), [](const ConversionJob *job) { return job->probeEnded(); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allDone(), 120000);
        look();
        QVERIFY2(most == bound, qPrintable(QStringLiteral("%1 ffmpeg at once, the bound is %2").arg(most).arg(bound)));
        QCOMPARE(finished.constFirst().constFirst().value<JobTally>().converted, 3);
        QCOMPARE(ready.count(), 3);
        QVERIFY(!grabbed.constFirst().at(1).value<QImage>().isNull());
        QCOMPARE(runs.running(), 0);
        QTRY_COMPARE(alive(), 0);
    }

    // A conversion started by hand counts in the conversions' share: with room for one, a queued
    // job waits until it has ended, and the queue then runs it.
    void byHandCountsInTheShare()
    {
        ConversionSession session;
        session.queue().setMaxRunning(1);
        const QString second = m_sandbox->workDir() + QStringLiteral("/second.mkv");
        QVERIFY(QFile::copy(m_clip, second));
        ConversionJob *byHand = probed(session, m_clip);
        ConversionJob *queued = probed(session, second);
        QVERIFY(byHand && queued);
        QVERIFY(!byHand->start(request(QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]hand.mkv"))));
        QCOMPARE(session.runs().running(RunBudget::Kind::Conversion), 1);
        session.queue().enqueue(queued, request(kQuick));
        QCOMPARE(queued->state(), JobState::Queued);
        QSignalSpy ended(byHand, &ConversionJob::ended);
        QVERIFY(ended.wait(30000));
        QTRY_COMPARE_WITH_TIMEOUT(queued->state(), JobState::Terminated, 30000);
        // It waited its turn: its run began only once the first had ended.
        QVERIFY(byHand->state() == JobState::Terminated);
        QCOMPARE(session.runs().running(RunBudget::Kind::Conversion), 0);
    }

    // The job whose turn comes next has its output locked and its ledger entry written while the
    // one before it converts: every ffmpeg finds its entry there when it starts (the fake one
    // here looks before it runs the real one), and the start after the first waits for no disk.
    void entryWrittenAhead()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY(!ffmpeg.isEmpty());
        const QString ledger = OutputLedger::DefaultFolder();
        const QString looks = m_sandbox->workDir() + QStringLiteral("/looks");
        // Its last word is the output; an entry names it as "output":"<path>".
        TestEnv::writeScript(m_sandbox->toolsDir(), QStringLiteral("ffmpeg"),
                             QStringLiteral("for last; do :; done\n"
                                            "case \"$last\" in *.mkv)\n"
                                            "  if grep -qsF \"\\\"output\\\":\\\"$last\\\"\" '%2'/*.json; then echo \"noted $last\" >> '%3';\n"
                                            "  else echo \"unnoted $last\" >> '%3'; fi ;;\n"
                                            "esac\n"
                                            "exec '%1' \"$@\"\n")
                                 .arg(ffmpeg, ledger, looks));
        ConversionSession session;
        session.queue().setMaxRunning(1);
        QList<ConversionJob *> jobs;
        QList<QPair<ConversionJob *, ConversionJob::Request>> batch;
        for (int i = 0; i < 3; ++i) {
            const QString input = m_sandbox->workDir() + QStringLiteral("/ahead%1.mp4").arg(i);
            QVERIFY(QFile::copy(m_clip, input));
            jobs << probed(session, input);
            QVERIFY(jobs.constLast());
            batch.append({jobs.constLast(), request(kQuick)});
        }
        QSignalSpy finished(&session, &ConversionSession::queueFinished);
        session.queue().enqueue(batch);
        QCOMPARE(jobs[0]->state(), JobState::Converting);
        // Only the next one: one place, one job prepared for it.
        QVERIFY(jobs[1]->prepared());
        QVERIFY(!jobs[2]->prepared());
        const QString next = jobs[1]->plannedOutput(request(kQuick));
        const std::optional<OutputLedger::Entry> noted = OutputLedger().entry(next);
        QVERIFY(noted);
        QCOMPARE(int(noted->stage), int(OutputLedger::Stage::Writing));
        QCOMPARE(noted->writer.pid, qint64(QCoreApplication::applicationPid()));
        QVERIFY(!QFileInfo::exists(next));
        QVERIFY(finished.wait(120000));
        for (const ConversionJob *job : std::as_const(jobs)) {
            QCOMPARE(job->state(), JobState::Terminated);
            QVERIFY(!job->prepared());
            QCOMPARE(int(session.ledger().judge(job->outputFilename())), int(OutputLedger::Verdict::Finished));
        }
        QStringList expected;
        for (const ConversionJob *job : std::as_const(jobs))
            expected << QStringLiteral("noted ") + job->outputFilename();
        QCOMPARE(QString::fromUtf8(TestEnv::readAll(looks)).trimmed().split(u'\n'), expected);
        // The three entries, and nothing left beside them.
        QCOMPARE(QDir(ledger).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    }

    // What a job prepared is let go the moment its turn is not near any more: taken out of the
    // queue, it leaves no entry and no lock; and a start by hand of the same output takes it over,
    // as it would have had the job not been prepared.
    void preparationLetGo()
    {
        ConversionSession session;
        session.queue().setMaxRunning(1);
        const QString second = m_sandbox->workDir() + QStringLiteral("/second.mp4");
        const QString third = m_sandbox->workDir() + QStringLiteral("/third.mp4");
        QVERIFY(QFile::copy(m_clip, second) && QFile::copy(m_clip, third));
        ConversionJob *running = probed(session, m_clip);
        ConversionJob *queued = probed(session, second);
        ConversionJob *byHand = probed(session, third);
        QVERIFY(running && queued && byHand);
        const ConversionJob::Request slow = request(QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]run.mkv"));
        const ConversionJob::Request shared = request(QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath]shared.mkv"));
        session.queue().enqueue(running, slow);
        session.queue().enqueue(queued, shared);
        QVERIFY(queued->prepared());
        const QString output = queued->plannedOutput(shared);
        QVERIFY(OutputLedger().entry(output));
        OutputLock other;
        QVERIFY(!other.tryLock(OutputTarget::Identity(output)));

        QVERIFY(session.queue().remove(queued));
        QVERIFY(!queued->prepared());
        QVERIFY(!OutputLedger().entry(output));
        QVERIFY(other.tryLock(OutputTarget::Identity(output)));
        other.unlock();

        session.queue().enqueue(queued, shared);
        QVERIFY(queued->prepared());
        QSignalSpy handEnded(byHand, &ConversionJob::ended);
        QVERIFY(!byHand->start(shared));
        QVERIFY(!queued->prepared());
        QCOMPARE(byHand->state(), JobState::Converting);
        QVERIFY(handEnded.wait(60000));
        QCOMPARE(byHand->state(), JobState::Terminated);
        running->abort();
        // Its turn comes after the other wrote the file: refused as that input's.
        QTRY_COMPARE_WITH_TIMEOUT(queued->state(), JobState::Waiting, 60000);
        QCOMPARE(queued->refusal().cause, JobOutcome::Cause::OutputClaimed);
    }

    void tally_data()
    {
        using K = JobOutcome::Kind;
        using C = JobOutcome::Cause;
        QTest::addColumn<JobOutcome::Kind>("kind");
        QTest::addColumn<JobOutcome::Cause>("cause");
        QTest::addColumn<QList<int>>("counts"); // converted, failed, skipped, aborted, not started
        QTest::addColumn<bool>("listedAsFailure");
        QTest::newRow("converted") << K::Converted << C::None << QList<int>{1, 0, 0, 0, 0} << false;
        QTest::newRow("failed") << K::Failed << C::None << QList<int>{0, 1, 0, 0, 0} << true;
        QTest::newRow("output exists") << K::Refused << C::OutputExists << QList<int>{0, 0, 1, 0, 0} << false;
        QTest::newRow("output in use") << K::Refused << C::OutputInUse << QList<int>{0, 0, 1, 0, 0} << false;
        QTest::newRow("missing encoder") << K::Refused << C::MissingEncoder << QList<int>{0, 1, 0, 0, 0} << true;
        QTest::newRow("bad range") << K::Refused << C::BadRange << QList<int>{0, 1, 0, 0, 0} << true;
        QTest::newRow("bad input") << K::Refused << C::BadInput << QList<int>{0, 1, 0, 0, 0} << true;
        QTest::newRow("aborted") << K::Aborted << C::None << QList<int>{0, 0, 0, 1, 0} << false;
        QTest::newRow("not started") << K::NotStarted << C::None << QList<int>{0, 0, 0, 0, 1} << false;
    }

    void tally()
    {
        QFETCH(JobOutcome::Kind, kind);
        QFETCH(JobOutcome::Cause, cause);
        QFETCH(QList<int>, counts);
        QFETCH(bool, listedAsFailure);
        JobTally t;
        t.add(outcome(kind, cause));
        QCOMPARE((QList<int>{t.converted, t.failed, t.skipped, t.aborted, t.notStarted}), counts);
        QCOMPARE(t.failures.size(), listedAsFailure ? 1 : 0);
        QCOMPARE(t.allConverted(), kind == JobOutcome::Kind::Converted);
    }
};

QTEST_GUILESS_MAIN(tst_session)
#include "tst_session.moc"
