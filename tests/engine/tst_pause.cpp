// Paused conversions: their processes stopped and continued, their time not counted, their end
// however it comes, the queue held meanwhile; and the priority probes and conversions run at.
#include "ProcessWatch.h"
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionJob.h"
#include "engine/ConversionQueue.h"
#include "engine/ConversionSession.h"
#include "process/DOSThread.h"
#include "process/QuitSignals.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Runs real ffmpeg conversions through jobs, sessions and the queue, and checks each pause twice:
// in what the engine reports and in the state the kernel gives for the processes. A job has to be
// probed before it is started, and its runner has to have a process id before that process or its
// group can be looked at. The executable is also its own helper: given kPausedChildOption, main()
// runs pausedChild() instead of the tests, so that a test can end a whole program that holds a
// paused ffmpeg. Each test works in a new sandbox on copies of one clip made at the start.
constexpr int kWait = 60000;
const char *const kPausedChildOption = "--paused-child";

// Paced at the input's speed, so that a run is still going when the test acts.
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

ConversionJob::Request request(const QString &command = kPaced)
{
    ConversionJob::Request r;
    r.presetCommand = command;
    return r;
}

using ProcessWatch::statFields;

// Index 0 is field 3 of the process's stat line, the state letter, where 'T' means stopped. A
// process that is gone gives '?', which is neither stopped nor an error.
char stateOf(quint32 pid)
{
    const QList<QByteArray> f = statFields(pid);
    return f.isEmpty() || f.at(0).isEmpty() ? '?' : f.at(0).at(0);
}

// The list starts at field 3, so field 19 is at index 16. A missing field reads as 0, the same as
// normal priority, so callers must first make sure that the fields are there.
int niceOf(quint32 pid)
{
    return statFields(pid).value(16).toInt(); // field 19
}

// Called by number because glibc has no wrapper for it; the 1 says that the id is a process. The
// class sits above the low 13 bits: the idle class 3 comes back as 24576 plus its level, and the
// shift leaves 3.
int ioClassOf(quint32 pid)
{
    return int(::syscall(SYS_ioprio_get, 1, int(pid))) >> 13;
}

// The live processes of a process group (zombies left out).
QList<quint32> groupOf(quint32 group)
{
    // Index 2 is field 5 of the stat line, the process group.
    return ProcessWatch::livingWhere(2, group);
}

// The empty check matters, as all_of() is true for an empty list and a group that has died would
// pass for a stopped one.
bool allStopped(const QList<quint32> &pids)
{
    return !pids.isEmpty() && std::all_of(pids.cbegin(), pids.cend(), [](quint32 p) { return stateOf(p) == 'T'; });
}

// Processes that are gone count as not stopped here, so this alone does not prove that they run.
bool noneStopped(const QList<quint32> &pids)
{
    return std::none_of(pids.cbegin(), pids.cend(), [](quint32 p) { return stateOf(p) == 'T'; });
}

// An ffmpeg in the tools' folder that runs the real one as its own child, as a wrapper script
// would; with $HOLD_PROBE set, a probe never ends.
void installWrapper(const QString &toolsDir)
{
    // The full path goes into the script, so that the script runs the real program and does not
    // look up the name it bears itself.
    const QString real = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // A probe is recognised by having just "-i" and a file as arguments; exec lets the sleep take
    // over the shell's process id, the one the runner knows. Otherwise ffmpeg runs in the
    // background of the same group, which makes two processes to stop, and "wait $!" passes its
    // exit code on.
    TestEnv::writeScript(toolsDir, QStringLiteral("ffmpeg"),
                         QStringLiteral("if [ -n \"$HOLD_PROBE\" ] && [ \"$1\" = \"-i\" ] && [ $# -eq 2 ]; then exec sleep 600; fi\n"
                                        "'%1' \"$@\" &\nwait $!\n")
                             .arg(real));
}

// Run as a separate program (the one that gets ended): one paced conversion of argv[2], paused,
// its ffmpeg announced once it is.
int pausedChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A quit signal only leaves the event loop with code 0, so the clean-up after exec() still
    // runs.
    QuitSignals::Install(&app, [] { QCoreApplication::exit(0); });
    ConversionSession session;
    ConversionJob &job = *session.addJob(QString::fromLocal8Bit(argv[2]));
    if (!waitProbed(job) || job.start(request()))
        return 2;
    auto *poll = new QTimer(&app);
    // The process id is not there as soon as start() returns, so this tries every 20 ms until
    // there is a process and pause() accepts. The timer then stops, so the line is printed once.
    QObject::connect(poll, &QTimer::timeout, &app, [&job, poll] {
        if (job.conversionRunner()->ProcessId() != 0 && job.pause()) {
            std::printf("ffmpeg %u\n", job.conversionRunner()->ProcessId());
            // Standard output is a pipe here and would be buffered; without the flush the waiting
            // test would not see the line.
            std::fflush(stdout);
            poll->stop();
        }
    });
    poll->start(20);
    const int rc = app.exec();
    // Reached after SIGTERM but not after SIGKILL, which ends the program without running any more
    // of its code.
    TDOSThread::KillAllRunning();
    return rc;
}

} // namespace

class tst_pause : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    // Kept for the whole class, unlike the sandbox, because m_clip lies in it and each test copies
    // from there.
    QTemporaryDir m_media;
    QString m_clip; // 8 s, converted paced

    // A copy of the clip in the sandbox, so that every job writes an output of its own.
    QString input(const QString &name = QStringLiteral("clip.mp4"))
    {
        // QFile::copy() does not overwrite, so a second call with the same name in one test gives
        // an empty path, as any failed copy does.
        const QString path = m_sandbox->workDir() + u'/' + name;
        return QFile::copy(m_clip, path) ? path : QString();
    }

    // A job of the session converting, its child running.
    ConversionJob *converting(ConversionSession &session, const QString &path)
    {
        // start() gives something that tests true when it refuses. Each failure here ends in a
        // null pointer, which the caller has to check before using the job.
        ConversionJob *job = session.addJob(path);
        if (!waitProbed(*job) || job->start(request()))
            return nullptr;
        return QTest::qWaitFor([job] { return job->conversionRunner()->ProcessId() != 0; }, kWait) ? job : nullptr;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class.
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        // With -re the eight seconds of clip take about as long to convert, which leaves time to
        // pause; the small picture keeps the encoding cheap.
        m_clip = TestEnv::makeClip(m_media.filePath(QStringLiteral("clip.mp4")), 8, true, QStringLiteral("64x48"));
        QVERIFY(!m_clip.isEmpty());
    }

    void init()
    {
        m_sandbox = std::make_unique<TestEnv::Sandbox>();
    }

    void cleanup()
    {
        // Runs after a failed test too, where a check returned early. Processes are ended before
        // the sandbox goes, so that none is left working in a folder being removed, and HOLD_PROBE
        // is cleared so that it cannot hold the probes of the next test.
        TDOSThread::KillAllRunning();
        qunsetenv("HOLD_PROBE");
        m_sandbox.reset();
    }

    void pauseStopsAndResumeGoesOn_data()
    {
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("ffmpeg itself") << false;
        QTest::newRow("ffmpeg under a wrapper") << true;
    }

    // The whole group stops and goes on; the ticks, and with them the elapsed time and the
    // estimates, leave the paused time out; the run still ends converted.
    void pauseStopsAndResumeGoesOn()
    {
        QFETCH(bool, wrapped);
        if (wrapped)
            installWrapper(m_sandbox->toolsDir());
        ConversionSession session;
        ConversionJob *job = session.addJob(input());
        QVERIFY(waitProbed(*job));
        // A job that is probed but not converting refuses to pause.
        QVERIFY(!job->pause());
        QSignalSpy progressed(job, &ConversionJob::progressed);
        QSignalSpy pausedChanged(job, &ConversionJob::pausedChanged);
        QSignalSpy sessionPause(&session, &ConversionSession::jobPauseChanged);
        QVERIFY(!job->start(request()));
        QTRY_VERIFY_WITH_TIMEOUT(job->progress().FTimeElapsed >= 1, kWait);
        const quint32 child = job->conversionRunner()->ProcessId();
        QVERIFY(child != 0);
        // One process for ffmpeg itself, two for the wrapper and its child. The child appears a
        // little after the wrapper, hence the wait before the group is noted.
        QTRY_VERIFY_WITH_TIMEOUT(groupOf(child).size() == (wrapped ? 2 : 1), kWait);
        const QList<quint32> group = groupOf(child);

        QVERIFY(job->pause());
        QVERIFY(job->paused());
        QVERIFY(!job->pause());
        // Paused is not a state of its own: the job stays Converting, and the session counts it
        // under both converting and paused.
        QCOMPARE(job->state(), JobState::Converting);
        QCOMPARE(pausedChanged.count(), 1);
        QCOMPARE(pausedChanged.at(0).at(0).toBool(), true);
        QCOMPARE(sessionPause.count(), 1);
        QCOMPARE(sessionPause.at(0).at(0).value<ConversionJob *>(), job);
        // Polled because the kernel may show the stop slightly after pause() has returned.
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(group), kWait);
        QCOMPARE(session.countStates().converting, 1);
        QCOMPARE(session.countStates().paused, 1);
        QVERIFY(!job->updateTimer()->isActive());
        const qint32 before = job->progress().FTimeElapsed;
        const qsizetype ticksBefore = progressed.count();
        // Long enough for two ticks, had they come.
        QTest::qWait(2500);
        QCOMPARE(progressed.count(), ticksBefore);
        QCOMPARE(job->progress().FTimeElapsed, before);
        QVERIFY(allStopped(group));

        QVERIFY(job->resume());
        QVERIFY(!job->paused());
        QVERIFY(!job->resume());
        QCOMPARE(pausedChanged.count(), 2);
        QCOMPARE(pausedChanged.at(1).at(0).toBool(), false);
        QCOMPARE(session.countStates().paused, 0);
        QTRY_VERIFY_WITH_TIMEOUT(noneStopped(group), kWait);
        // Counted on from where the pause left it (ffmpeg's -re catches up on the paused time at
        // full speed, then goes on at the input's pace).
        QTRY_VERIFY_WITH_TIMEOUT(progressed.count() > ticksBefore, kWait);
        // Indexes start at 0, so the count taken during the pause is the index of the first report
        // after it: with 3 reports before, at(3) is the fourth. It has to be exactly one second
        // further on.
        const ProgressFigures next = progressed.at(ticksBefore).at(0).value<ProgressFigures>();
        QCOMPARE(next.phase, ProgressFigures::Phase::Running);
        QCOMPARE(next.state.FTimeElapsed, before + 1);

        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        QVERIFY(!job->pause());
        // One second per tick while it ran, none for the pause; the estimate is that time's.
        int ticks = 0;
        ProgressState lastMeasured;
        for (const QList<QVariant> &args : std::as_const(progressed)) {
            const ProgressFigures f = args.at(0).value<ProgressFigures>();
            if (f.phase != ProgressFigures::Phase::Running)
                continue;
            ++ticks;
            // The nth running report must say n seconds. A tick during the pause or paused time
            // added at the resume would break the sequence.
            QCOMPARE(f.state.FTimeElapsed, ticks);
            if (f.measured)
                lastMeasured = f.state;
        }
        QCOMPARE(job->progress().FTimeElapsed, ticks);
        // The estimate is elapsed time scaled to 100 percent: 4 seconds at 50 percent give 4 * 100
        // / 50 = 8. A run that never measured any progress leaves 0 here, and the check is passed
        // over to avoid dividing by it.
        if (lastMeasured.FProgression > 0)
            QCOMPARE(lastMeasured.FestimatedTime, double(qRound64(lastMeasured.FTimeElapsed * 100 / lastMeasured.FProgression)));
        // Still two: a run that ends while it is not paused sends no further change.
        QCOMPARE(pausedChanged.count(), 2);
    }

    void endWhilePaused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("wrapped");
        QTest::newRow("abort") << "abort" << false;
        QTest::newRow("abort, wrapper") << "abort" << true;
        QTest::newRow("job removed") << "remove" << false;
        QTest::newRow("job removed, wrapper") << "remove" << true;
        QTest::newRow("everything stopped") << "stop" << false;
    }

    // However a paused run is ended, no stopped process stays behind and the end still comes.
    void endWhilePaused()
    {
        QFETCH(QString, how);
        QFETCH(bool, wrapped);
        if (wrapped)
            installWrapper(m_sandbox->toolsDir());
        ProcessWatch::Reaper reaper;
        ConversionSession session;
        ConversionJob *job = converting(session, input());
        QVERIFY(job);
        const quint32 child = job->conversionRunner()->ProcessId();
        QTRY_VERIFY_WITH_TIMEOUT(groupOf(child).size() == (wrapped ? 2 : 1), kWait);
        const QList<quint32> group = groupOf(child);
        for (quint32 pid : group)
            reaper.add(pid);
        QVERIFY(job->pause());
        QTRY_VERIFY_WITH_TIMEOUT(allStopped(group), kWait);
        // Watched only from here on, so the counts below hold what the ending sends and not the
        // pause itself.
        QSignalSpy pausedChanged(job, &ConversionJob::pausedChanged);
        QSignalSpy ended(job, &ConversionJob::ended);

        if (how == QLatin1String("abort")) {
            job->abort();
            QCOMPARE(job->state(), JobState::Aborted);
        } else if (how == QLatin1String("remove")) {
            session.removeJob(job);
        } else {
            session.stopAll();
        }
        // After removeJob() the job pointer is not used again, so for "remove" only the processes
        // and the session's counts are checked.
        if (how != QLatin1String("remove")) {
            QCOMPARE(pausedChanged.count(), 1);
            QCOMPARE(pausedChanged.at(0).at(0).toBool(), false);
            QVERIFY(!job->paused());
            // The end may already have come inside the call above; waiting for a second signal
            // would then run into the timeout.
            QVERIFY(ended.count() > 0 || ended.wait(kWait));
            QVERIFY(job->conversionRunner()->ended());
        }
        if (how == QLatin1String("abort"))
            QCOMPARE(job->outcome().kind, JobOutcome::Kind::Aborted);
        for (quint32 pid : group)
            QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(pid), kWait);
        // Looks at the group again and not just at the noted ids, to catch a member that was not
        // in the list.
        QTRY_VERIFY_WITH_TIMEOUT(groupOf(child).isEmpty(), kWait);
        QCOMPARE(session.countStates().paused, 0);
    }

    void programEndsWhilePaused_data()
    {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }

    // A paused ffmpeg goes with the program, however the program ends.
    void programEndsWhilePaused()
    {
        QFETCH(int, signo);
        const QString path = input();
        ProcessWatch::Reaper reaper;
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The option and the path make argc 3, the count main() asks for.
        program.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPausedChildOption), path});
        QVERIFY(program.waitForStarted(kWait));
        QString output;
        // The announcement can arrive in pieces, so the output is gathered until the newline shows
        // that it is complete.
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromLocal8Bit(program.readAllStandardOutput())).contains(u'\n'), kWait);
        const quint32 ffmpeg = ProcessWatch::announced(output, QStringLiteral("ffmpeg"));
        QVERIFY(ffmpeg != 0);
        reaper.add(ffmpeg);
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(ffmpeg), 'T', kWait);

        ::kill(pid_t(program.processId()), signo);
        QVERIFY(program.waitForFinished(kWait));
        // SIGTERM is turned into a normal exit with code 0. A process ended by SIGKILL has no exit
        // code of its own to compare, but its ffmpeg must go all the same.
        if (signo != SIGKILL)
            QCOMPARE(program.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(ffmpeg), kWait);
    }

    // Pause All holds the queue: a conversion ending meanwhile makes no room for the next; Resume
    // All lets the paused ones go on and fills the free places at once.
    void pauseAllHoldsTheQueue()
    {
        ConversionSession session;
        ConversionQueue &queue = session.queue();
        // With a single place the second job has to wait, so its start shows when the queue moves
        // on.
        queue.setMaxRunning(1);
        ConversionJob *first = session.addJob(input(QStringLiteral("a.mp4")));
        ConversionJob *second = session.addJob(input(QStringLiteral("b.mp4")));
        QVERIFY(waitProbed(*first));
        QVERIFY(waitProbed(*second));
        QVERIFY(!session.canPauseAll());
        QVERIFY(!session.canResumeAll());
        QSignalSpy pauses(&session, &ConversionSession::jobPauseChanged);
        QSignalSpy finished(&queue, &ConversionQueue::finished);
        queue.enqueue({{first, request()}, {second, request()}});
        QCOMPARE(first->state(), JobState::Converting);
        QCOMPARE(second->state(), JobState::Queued);
        QTRY_VERIFY_WITH_TIMEOUT(first->conversionRunner()->ProcessId() != 0, kWait);
        QVERIFY(session.canPauseAll());

        session.pauseAll();
        QVERIFY(queue.held());
        QVERIFY(first->paused());
        QCOMPARE(pauses.count(), 1);
        QCOMPARE(session.countStates().paused, 1);
        QVERIFY(!session.canPauseAll());
        QVERIFY(session.canResumeAll());
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(first->conversionRunner()->ProcessId()), 'T', kWait);

        first->abort();
        QVERIFY(waitEnded(*first));
        // Gives the queue the chance to act on the end of the first job; without it the checks
        // below could pass merely because nothing had been handled yet.
        QCoreApplication::processEvents();
        QCOMPARE(second->state(), JobState::Queued);
        QVERIFY(!second->conversionRunner()->started());
        QCOMPARE(finished.count(), 0);
        // No job is paused any more, but the held queue alone is enough for Resume All to be
        // offered.
        QVERIFY(session.canResumeAll());

        session.resumeAll();
        QVERIFY(!queue.held());
        // Checked without a wait: the free place is filled within resumeAll() itself.
        QCOMPARE(second->state(), JobState::Converting);
        QVERIFY(!session.canResumeAll());
        QVERIFY(waitEnded(*second));
        QCOMPARE(second->state(), JobState::Terminated);
        // Sent once for the whole batch, the aborted job included, and not while the queue was
        // held.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWait);
        const JobTally tally = finished.at(0).at(0).value<ConversionQueue::Summary>();
        QCOMPARE(tally.aborted, 1);
        QCOMPARE(tally.converted, 1);
    }

    // Resume All on jobs paused one by one lets them all go on.
    void resumeAllResumesEach()
    {
        ConversionSession session;
        ConversionJob *a = converting(session, input(QStringLiteral("a.mp4")));
        ConversionJob *b = converting(session, input(QStringLiteral("b.mp4")));
        QVERIFY(a && b);
        QVERIFY(a->pause());
        // One job paused and one running, so both actions are open at the same time.
        QVERIFY(session.canPauseAll());
        QVERIFY(session.canResumeAll());
        // Pauses b and leaves a paused; a second pause does not turn into a resume.
        session.pauseAll();
        QVERIFY(b->paused());
        QCOMPARE(session.countStates().paused, 2);
        QCOMPARE(session.countStates().converting, 2);
        session.resumeAll();
        QVERIFY(!a->paused());
        QVERIFY(!b->paused());
        QCOMPARE(session.countStates().paused, 0);
        QVERIFY(waitEnded(*a));
        QVERIFY(waitEnded(*b));
        QCOMPARE(a->state(), JobState::Terminated);
        QCOMPARE(b->state(), JobState::Terminated);
    }

    void lowPriority_data()
    {
        QTest::addColumn<bool>("probe");
        QTest::addColumn<bool>("low");
        QTest::newRow("probe, low") << true << true;
        QTest::newRow("probe, normal") << true << false;
        QTest::newRow("conversion, low") << false << true;
        QTest::newRow("conversion, normal") << false << false;
    }

    // Probes and conversions run at nice 10 in the idle I/O class when asked, else as the
    // program does.
    void lowPriority()
    {
        QFETCH(bool, probe);
        QFETCH(bool, low);
        ProcessWatch::Reaper reaper;
        ConversionSession session;
        session.setLowPriority(low);
        quint32 pid = 0;
        ConversionJob *job = nullptr;
        if (probe) {
            // The wrapper keeps the probe alive as a long sleep; a real probe of this small clip
            // could be over before its priority is read.
            installWrapper(m_sandbox->toolsDir());
            qputenv("HOLD_PROBE", "1");
            job = session.addJob(input());
            // The probe runner may not exist yet, so the pointer is checked before its process id.
            QTRY_VERIFY_WITH_TIMEOUT(job->probeRunner() && job->probeRunner()->ProcessId() != 0, kWait);
            pid = job->probeRunner()->ProcessId();
        } else {
            job = converting(session, input());
            QVERIFY(job);
            pid = job->conversionRunner()->ProcessId();
        }
        reaper.add(pid);
        const int ownNice = ::getpriority(PRIO_PROCESS, 0);
        const int ownClass = ioClassOf(quint32(::getpid()));
        // niceOf() needs index 16, so at least 17 fields must be readable; otherwise its fallback
        // 0 could pass for normal priority.
        QTRY_VERIFY_WITH_TIMEOUT(statFields(pid).size() > 16, kWait);
        // The tests may themselves run at a raised nice value, which a child inherits and cannot
        // normally lower: from 0 the result is 10, from 15 it stays 15.
        QCOMPARE(niceOf(pid), low ? qMax(10, ownNice) : ownNice);
        QCOMPARE(ioClassOf(pid), low ? 3 : ownClass);
        // Removing the job is also what ends the held probe, which would otherwise sleep for ten
        // minutes.
        session.removeJob(job);
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessWatch::running(pid), kWait);
    }
};

int main(int argc, char *argv[])
{
    // Decided before anything of Qt is set up: pausedChild() makes its own QCoreApplication, of
    // which there can be only one, and QtTest would reject the unknown option.
    if (argc == 3 && std::strcmp(argv[1], kPausedChildOption) == 0)
        return pausedChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_pause test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pause.moc"
