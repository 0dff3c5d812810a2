// What the desktop is told while conversions run, over a private D-Bus daemon with fake services:
// the sleep lock, its fallback, notifications, taskbar progress, the when-done choice, and faults
// (no bus, failing or silent services, a bus that goes away, the program killed).
#include "DesktopBus.h"
#include "FakeDialogs.h"
#include "ProcessWatch.h"
#include "TestEnv.h"
#include "TestJobContext.h"

#include "app/DesktopLink.h"
#include "engine/ConversionJob.h"
#include "engine/ConversionQueue.h"
#include "engine/ConversionSession.h"
#include "process/DOSThread.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Milliseconds, so one minute. It is an upper bound for slow machines: the waits end as soon as
// their condition holds.
constexpr int kWait = 60000;
// The first argument by which main() tells the child program from a test run.
// killedProgramLeavesNoLock() passes it, followed by two clips.
const char *const kChildOption = "--desktop-child";

// Not paced, so a short clip is done quickly. The output goes beside the input; queueEndNotified()
// relies on c1.mp4 becoming _c1.mkv.
const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");
// Paced at the input's speed, so that a run is still going when the test acts.
const QString kPaced = QStringLiteral("ffmpeg -re -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

// An outcome built by hand, so that the text tests need neither ffmpeg's real messages nor a
// conversion.
JobOutcome failure(const QString &path, const QString &reason)
{
    JobOutcome outcome;
    outcome.kind = JobOutcome::Kind::Failed;
    outcome.inputPath = path;
    outcome.reason = reason;
    return outcome;
}

ConversionJob::Request request(const QString &command)
{
    ConversionJob::Request r;
    r.presetCommand = command;
    return r;
}

// Run as a separate program (the one that gets killed): the link, and two paced conversions of
// `argv[2]` and `argv[3]`, the second started once the lock is held, its ffmpeg announced.
int desktopChild(int argc, char *argv[])
{
    // The application comes first, since the timers and D-Bus calls below need its event loop. The
    // link is made after the session it follows, and so is destroyed before it.
    QCoreApplication app(argc, argv);
    ConversionSession session;
    DesktopLink link(session);
    ConversionJob &first = *session.addJob(QString::fromLocal8Bit(argv[2]));
    ConversionJob &second = *session.addJob(QString::fromLocal8Bit(argv[3]));
    // Nothing has been printed at this point, so the parent's wait for a line of output fails.
    if (!waitProbed(first) || !waitProbed(second))
        return 2;
    // Connected before the first conversion starts, so that the change to "held" cannot be missed.
    QObject::connect(&link.session(), &DesktopSession::inhibitedChanged, &app, [&](bool held) {
        // The signal also comes when the lock goes, and may come again later. The check of the
        // state makes the second conversion start once only.
        if (!held || second.state() != JobState::Waiting)
            return;
        second.start(request(kPaced));
        // The id is known once the program really runs.
        auto *poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&second, poll] {
            // The id is 0 until the program runs, so it is asked for every 20 ms until it is
            // known.
            if (const quint32 pid = second.conversionRunner()->ProcessId()) {
                std::printf("ffmpeg %u\n", pid);
                // Standard output is a pipe here and thus buffered. Without the flush the line
                // would stay in this process while the parent waits for it, and be lost when the
                // process is killed.
                std::fflush(stdout);
                poll->stop();
            }
        });
        poll->start(20);
    });
    first.start(request(kPaced));
    // The parent kills the process while it is in this loop, so what follows is reached only if
    // the loop ends in an ordinary way.
    const int rc = app.exec();
    TDOSThread::KillAllRunning();
    return rc;
}

} // namespace

// Each test that converts builds its own World, with its own folder, bus, fake services and
// session, so nothing a test sets reaches the next one. Only the two clips are shared:
// initTestCase() makes them once, and the tests work on copies.
class tst_desktop_link : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;
    QString m_short; // 1 s
    QString m_long;  // 8 s, converted paced

    // Everything a test needs, made in the order it must be (the bus before the link, which reads
    // its address) and gone in the reverse order.
    struct World
    {
        // First here and so last to go: the copied clips and the environment stay in place until
        // the link, the session and the bus are gone.
        TestEnv::Sandbox sandbox;
        std::optional<PrivateBus> bus;
        // Null without a bus. Tests run that way must not touch it, nor call roundTrip(), which
        // reads its notes.
        std::unique_ptr<FakeDesktop> fake;
        FakeDialogs dialogs;
        ConversionSession session;
        // Belongs to the session and is only a shorter way to reach it, so it has to be declared
        // after the session.
        ConversionQueue &queue = session.queue();
        // Held by pointer because it cannot be made with the other members: the constructor's body
        // first has to change the environment and start the bus.
        std::unique_ptr<DesktopLink> link;
        // The session owns the jobs.
        struct Job
        {
            // A plain pointer that is never deleted here. The operators below only let tests write
            // `job->` and `*job` as with a smart pointer.
            ConversionJob *job;
            ConversionJob *get() const { return job; }
            ConversionJob *operator->() const { return job; }
            ConversionJob &operator*() const { return *job; }
        };
        std::vector<Job> jobs;

        // withBus false: no bus at all (the sandbox's addresses name nothing, unless `environment`
        // says otherwise: it runs before the link reads them).
        explicit World(bool withBus = true, int services = FakeDesktop::All,
                       const std::function<void()> &environment = {})
        {
            // The sandbox is a member and therefore already built, so what this sets replaces the
            // sandbox's values rather than being replaced by them.
            if (environment)
                environment();
            if (withBus) {
                bus.emplace();
                // The fake services come before the link, so that its first calls find somebody to
                // answer.
                fake = std::make_unique<FakeDesktop>(bus->address(), services);
            }
            link = std::make_unique<DesktopLink>(session);
        }
        // A constructor cannot report a failed check, so each test asks here before doing anything
        // else. Without a bus there is nothing that could fail to start.
        bool ready() const { return !bus || (bus->started() && fake->connected()); }

        // Probed jobs on copies of `clip`, followed by the link.
        bool addJobs(const QString &clip, int count)
        {
            for (int i = 0; i < count; ++i) {
                // Numbered by the jobs there are already, so a second call goes on where the first
                // ended. The first file is c0.mp4, a name that tests compare with what the desktop
                // is told.
                const QString path = sandbox.workDir() + QStringLiteral("/c%1.mp4").arg(jobs.size());
                if (!QFile::copy(clip, path))
                    return false;
                jobs.push_back({session.addJob(path)});
            }
            for (const auto &job : jobs) {
                if (!waitProbed(*job))
                    return false;
            }
            return true;
        }
        // Hands all jobs over in one call, so the queue knows its full size before the first
        // conversion starts. The lock's "Converting 2 files" and the taskbar's first count of 3
        // depend on that.
        void enqueueAll(const QString &command)
        {
            QList<QPair<ConversionJob *, ConversionJob::Request>> list;
            for (const auto &job : jobs)
                list.append({job.get(), request(command)});
            queue.enqueue(list);
        }
        // Waits until a marker notification sent now has come: whatever the link sent before it
        // on the same connection has come too.
        bool roundTrip()
        {
            // A new number for each call, so an earlier marker cannot be taken for this one. The
            // marker stays in the fake's notes: a test that expects one notification counts two
            // after a round trip.
            const QString marker = QStringLiteral("marker %1").arg(++markers);
            link->session().notify(marker, QString());
            return QTest::qWaitFor([&] { return !fake->notes.isEmpty() && fake->notes.constLast().summary == marker; },
                                   kWait);
        }
        int markers = 0;
    };

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all the tests of the class, including those that only
        // compare text.
        if (!TestEnv::haveTool("ffmpeg"))
            QSKIP("ffmpeg is not installed");
        if (!PrivateBus::daemonInstalled())
            QSKIP("dbus-daemon is not installed");
        // Notifications and the taskbar entry name the desktop entry the program says it has.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Converter"));
        // The frames are tiny to keep encoding cheap. An empty path means that the clip could not
        // be made, which the checks below catch.
        m_short = TestEnv::makeClip(m_media.filePath("short.mp4"), 1, true, QStringLiteral("64x48"));
        m_long = TestEnv::makeClip(m_media.filePath("long.mp4"), 8, true, QStringLiteral("64x48"));
        QVERIFY(!m_short.isEmpty());
        QVERIFY(!m_long.isEmpty());
    }

    void cleanup()
    {
        // Runs after each test, also after one that a failed check left early, so that no ffmpeg
        // goes on into the next test.
        TDOSThread::KillAllRunning();
    }

    void summaryText_data()
    {
        // The columns hold only what varies. summaryText() always sets 3 converted and 1 skipped,
        // which is why these numbers are in every expected text.
        QTest::addColumn<int>("failures");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("aborted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing failed") << 0 << QString() << 0 << "3 converted, 0 failed, 1 skipped";
        // The aborted count is told only when it is not zero, as the row above shows.
        QTest::newRow("aborted too") << 0 << QString() << 2 << "3 converted, 0 failed, 1 skipped, 2 aborted";
        QTest::newRow("reason's first line") << 1 << "Unknown encoder 'x'\nmore" << 0
                                             << "3 converted, 1 failed, 1 skipped\nf0.mp4 : Unknown encoder 'x'";
        // A reason of nothing but spaces counts as none.
        QTest::newRow("no reason") << 1 << "  " << 0 << "3 converted, 1 failed, 1 skipped\nf0.mp4 : no reason given";
        // 200 characters become 117 and three dots, which makes 120 in all.
        QTest::newRow("long reason cut") << 1 << QString(200, u'r') << 0
                                         << "3 converted, 1 failed, 1 skipped\nf0.mp4 : " + QString(117, u'r') + "...";
        // Seven files fail and five are listed, f0 to f4. The other two are only counted in the
        // last line.
        QString seven = "3 converted, 7 failed, 1 skipped";
        for (int i = 0; i < 5; ++i)
            seven += QStringLiteral("\nf%1.mp4 : why").arg(i);
        QTest::newRow("five shown") << 7 << "why" << 0 << seven + "\n... and 2 more";
    }

    void summaryText()
    {
        QFETCH(int, failures);
        QFETCH(QString, reason);
        QFETCH(int, aborted);
        QFETCH(QString, expected);
        ConversionQueue::Summary s;
        s.converted = 3;
        s.failed = failures;
        s.skipped = 1;
        s.aborted = aborted;
        // The paths have folders while the expected lines have none: only the file's name may be
        // shown.
        for (int i = 0; i < failures; ++i)
            s.failures.append(failure(QStringLiteral("/some/where/f%1.mp4").arg(i), reason));
        QCOMPARE(DesktopSummaryText(s), expected);
    }

    void failureLine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("line");

        // The path alone is longer than the room a reason gets. If it stayed in the reason, the
        // cut would take away the part that says what went wrong.
        const QString deep = QStringLiteral(
            "/home/ann/Videos/Footage/2023 Road trip to the coast/Camera of the second car (raw, unedited)/corpus.mp4");
        const QString told = QStringLiteral(
            "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55e66e2e7840] moov atom not found; Invalid data found when processing input");
        QTest::newRow("deep folder: the path goes, the reason stays whole")
            << deep << deep + ": Invalid data found when processing input"
            << "corpus.mp4 : Invalid data found when processing input";
        // Here the path stands in the middle, after "; ". Only the path and the colon behind it
        // go, and the parts stay joined.
        QTest::newRow("a joined reason: its part's path goes")
            << deep << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55e66e2e7840] moov atom not found; " + deep
                           + ": Invalid data found when processing input"
            << "corpus.mp4 : " + told;
        QTest::newRow("a reason without the path") << deep << told << "corpus.mp4 : " + told;
        // 65 characters, shown as 40: the first 18, three dots and the last 19. The end is kept
        // because it holds the number and the extension, which tell such files apart.
        const QString longName = QStringLiteral("Camera of the second car, raw and unedited, day 2 - clip 0001.mp4");
        QTest::newRow("a long name is cut in its middle")
            << "/home/ann/" + longName << "/home/ann/" + longName + ": Invalid data found when processing input"
            << "Camera of the seco...y 2 - clip 0001.mp4 : Invalid data found when processing input";
        QTest::newRow("a long name and a long reason, both cut")
            << "/home/ann/" + longName << QString(200, u'r')
            << "Camera of the seco...y 2 - clip 0001.mp4 : " + QString(117, u'r') + "...";
        // A character of two UTF-16 units across each place of a cut.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        // Places the two-unit characters where a long name is cut. A head of 18 units would end
        // inside the first one, so it stops at 17; a tail of 19 would begin inside the second, so
        // it starts one unit later, at the 14 letters c.
        const QString odd = QString(17, u'a') + smile + QString(30, u'b') + smile + QString(14, u'c') + ".mp4";
        QTest::newRow("a cut never splits a character")
            << "/home/ann/" + odd << "why" << QString(17, u'a') + "..." + QString(14, u'c') + ".mp4 : why";
    }

    // A failed file's line: its name, and as much of the reason as there is room for.
    void failureLine()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(QString, line);
        ConversionQueue::Summary s;
        s.failed = 1;
        s.failures.append(failure(path, reason));
        // Only `failed` is set and the other counts stay zero, so the first line is the same for
        // each row and the row's own line is all that varies.
        QCOMPARE(DesktopSummaryText(s), "0 converted, 1 failed, 0 skipped\n" + line);
    }

    // One lock for the whole queue, from its first conversion to its last, that no ffmpeg started
    // meanwhile inherits.
    void lockFollowsConversions()
    {
        World w;
        QVERIFY(w.ready());
        QVERIFY(w.addJobs(m_long, 2));
        // One at a time, so the second conversion has to start after the lock was taken, which is
        // the moment when a descriptor could be inherited.
        w.queue.setMaxRunning(1);
        // Made before the queue starts, so that the signal cannot come unseen.
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kPaced);
        // The descriptor is in this process before the link has read the answer that carries it.
        QTRY_VERIFY_WITH_TIMEOUT(w.link->session().inhibited(), kWait);
        QCOMPARE(w.fake->locksGiven(), 1);
        QVERIFY(w.fake->lockHeld());
        // One call for both files, with the queue's size in its reason although a single
        // conversion runs.
        QCOMPARE(w.fake->callsOf("Inhibit"), QStringList{"sleep:idle|Harvolt Video Converter|Converting 2 files|block"});
        // The second starts while the lock is held.
        w.jobs.at(0)->abort();
        // Waits for a real process, as there are no descriptors to look at before it exists.
        QTRY_VERIFY_WITH_TIMEOUT(w.jobs.at(1)->conversionRunner()->ProcessId() != 0, kWait);
        const quint32 ffmpeg = w.jobs.at(1)->conversionRunner()->ProcessId();
        QVERIFY(ProcessWatch::running(ffmpeg));
        // Shows that the search finds the pipe where it must be. Without this, the next check
        // would also pass if the search never found anything.
        QVERIFY(processHoldsPipe(quint32(QCoreApplication::applicationPid()), w.fake->lockPipe()));
        QVERIFY(!processHoldsPipe(ffmpeg, w.fake->lockPipe()));
        QVERIFY(w.fake->lockHeld());
        w.jobs.at(1)->abort();
        QVERIFY(finished.wait(kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->lockHeld(), kWait);
        // Still one: the lock was kept from the first conversion to the second, not given back and
        // taken again.
        QCOMPARE(w.fake->locksGiven(), 1);
        QVERIFY(!w.link->session().inhibited());
    }

    // While every conversion is paused the computer may sleep: the lock goes, and comes again
    // when one goes on.
    void lockGoesWhileAllPaused()
    {
        World w;
        QVERIFY(w.ready());
        QVERIFY(w.addJobs(m_long, 2));
        // Started directly, without the queue, so the lock has to follow the conversions
        // themselves. A result that tests false means that the start succeeded, hence the negation
        // here and in the tests below.
        for (const auto &job : w.jobs)
            QVERIFY(!job->start(request(kPaced)));
        QTRY_VERIFY_WITH_TIMEOUT(w.fake->lockHeld(), kWait);
        // Both programs must really run before one is paused.
        QTRY_VERIFY_WITH_TIMEOUT(w.jobs.at(0)->conversionRunner()->ProcessId() != 0
                                     && w.jobs.at(1)->conversionRunner()->ProcessId() != 0,
                                 kWait);
        QVERIFY(w.jobs.at(0)->pause());
        // One still converts: the lock stays.
        QVERIFY(w.roundTrip());
        QVERIFY(w.fake->lockHeld());
        QCOMPARE(w.fake->locksGiven(), 1);

        // The first job is paused already, so this stops the one that was left.
        w.session.pauseAll();
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->lockHeld(), kWait);
        QVERIFY(!w.link->session().inhibited());

        QVERIFY(w.jobs.at(1)->resume());
        QTRY_VERIFY_WITH_TIMEOUT(w.fake->lockHeld(), kWait);
        // Two in all: the first lock was given back for good, and a new one was asked for.
        QCOMPARE(w.fake->locksGiven(), 2);

        // Aborted while paused, the other ended: nothing converts, no lock. The resumed one may
        // have caught up with its clip and ended by itself meanwhile.
        QSignalSpy firstEnded(&*w.jobs.at(0), &ConversionJob::ended);
        QSignalSpy secondEnded(&*w.jobs.at(1), &ConversionJob::ended);
        // Read after the spies are made and before events are handled again. An end before this
        // point shows in the state and a later one in the spy, so neither is missed.
        const bool secondDone = w.jobs.at(1)->state() != JobState::Converting;
        w.jobs.at(0)->abort();
        w.jobs.at(1)->abort();
        QTRY_VERIFY_WITH_TIMEOUT(firstEnded.count() > 0 && (secondDone || secondEnded.count() > 0), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->lockHeld(), kWait);
        // Ending a paused job must not make the link ask for a third lock.
        QCOMPARE(w.fake->locksGiven(), 2);
    }

    void screenSaverFallback_data()
    {
        // Both columns are plain numbers, turned back into the fake's own types by the test. In
        // the first row the answer does not matter, as there is no logind to give it.
        QTest::addColumn<int>("services");
        QTest::addColumn<int>("logindAnswer");
        QTest::newRow("no logind") << int(FakeDesktop::ScreenSaver | FakeDesktop::Notifications) << 0;
        QTest::newRow("logind refuses") << int(FakeDesktop::All) << int(FakeDesktop::Answer::Error);
        // No error ever arrives in this case, so the link has to stop waiting by itself, and
        // within kWait.
        QTest::newRow("logind never answers") << int(FakeDesktop::All) << int(FakeDesktop::Answer::Silent);
    }

    void screenSaverFallback()
    {
        QFETCH(int, services);
        QFETCH(int, logindAnswer);
        World w(true, services);
        QVERIFY(w.ready());
        // Set before the conversion starts, so that the request for the lock already meets this
        // answer.
        w.fake->logindAnswer = FakeDesktop::Answer(logindAnswer);
        QVERIFY(w.addJobs(m_long, 1));
        ConversionJob *job = w.jobs.at(0).get();
        QVERIFY(!job->start(request(kPaced)));
        QTRY_VERIFY_WITH_TIMEOUT(w.link->session().inhibited(), kWait);
        QCOMPARE(w.fake->callsOf("ScreenSaver.Inhibit"), QStringList{"Harvolt Video Converter|Converting 1 file"});
        // inhibited() alone does not tell which service was used. No lock from logind means that
        // the screen saver's is the one that counts.
        QCOMPARE(w.fake->locksGiven(), 0);
        job->abort();
        QVERIFY(waitEnded(*job));
        // UnInhibit takes the cookie that Inhibit returned, 41 from this fake. Another number
        // would leave the screen saver blocked.
        QTRY_COMPARE_WITH_TIMEOUT(w.fake->callsOf("ScreenSaver.UnInhibit"), QStringList{"41"}, kWait);
        QVERIFY(!w.link->session().inhibited());
    }

    void queueEndNotified_data()
    {
        QTest::addColumn<bool>("markup");
        QTest::addColumn<QString>("shownName");
        // A server that reads markup would take a bare & for the start of an entity, so it has to
        // be sent escaped. A server that does not would show the escape as it stands.
        QTest::newRow("plain body") << false << "a&b.mp4";
        QTest::newRow("server reads markup") << true << "a&amp;b.mp4";
    }

    // One notification for the queue, none for its files.
    void queueEndNotified()
    {
        QFETCH(bool, markup);
        QFETCH(QString, shownName);
        World w;
        QVERIFY(w.ready());
        w.fake->bodyMarkup = markup;
        QVERIFY(w.addJobs(m_short, 2));
        const QString odd = w.sandbox.workDir() + "/a&b.mp4";
        QVERIFY(QFile::copy(m_short, odd));
        // Added by hand, because addJobs() gives its copies plain names and this one needs the &
        // in it.
        w.jobs.push_back({w.session.addJob(odd)});
        QVERIFY(waitProbed(*w.jobs.back()));
        // c1's output is there already; a&b's goes to a folder that does not exist.
        QVERIFY(QFile(w.sandbox.workDir() + "/_c1.mkv").open(QIODevice::WriteOnly));
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        // One job for each count in the summary: c0 converts, c1 is skipped because of the file
        // made above, and the third fails.
        w.queue.enqueue({{w.jobs.at(0).get(), request(kQuick)},
                         {w.jobs.at(1).get(), request(kQuick)},
                         {w.jobs.at(2).get(), request("ffmpeg -i [InputFile] -c:v mpeg4 [InpuFilePath]none/x.mkv")}});
        QVERIFY(finished.wait(kWait));
        QTRY_COMPARE_WITH_TIMEOUT(w.fake->notes.size(), 1, kWait);
        QVERIFY(w.roundTrip());
        // The queue's notification and the marker. One for a single file would make it three.
        QCOMPARE(w.fake->notes.size(), 2);
        const FakeDesktop::Note note = w.fake->notes.constFirst();
        QCOMPARE(note.summary, "Convert All has ended");
        const QStringList lines = note.body.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), "1 converted, 1 failed, 1 skipped");
        // What ffmpeg said about the missing folder, in brief.
        const QString reason = w.jobs.at(2)->failureReason();
        QVERIFY(reason.contains("No such file or directory"));
        // The notification may shorten a long reason, so only its first 60 characters are
        // compared.
        QVERIFY2(lines.at(1).startsWith(shownName + " : " + reason.left(60)), qPrintable(lines.at(1)));
        QCOMPARE(note.appName, "Harvolt Video Converter");
        QCOMPARE(note.icon, "harvolt-video-converter");
        QCOMPARE(note.hints.value("desktop-entry").toString(), "org.example.Converter");
        // Two notifications were sent, the queue's and the marker, but the server was asked once
        // what it can do: the answer is kept.
        QCOMPARE(w.fake->callsOf("GetCapabilities").size(), 1);
    }

    void loneConversionNotifiedUnseen_data()
    {
        QTest::addColumn<bool>("attended");
        QTest::newRow("window not active") << false;
        QTest::newRow("window active") << true;
    }

    void loneConversionNotifiedUnseen()
    {
        QFETCH(bool, attended);
        World w;
        QVERIFY(w.ready());
        // Stands in for the window, which these tests do not have. The answer decides whether the
        // end of a lone conversion is worth a notification.
        w.link->setAttended([attended] { return attended; });
        QVERIFY(w.addJobs(m_short, 1));
        ConversionJob *job = w.jobs.at(0).get();
        QVERIFY(!job->start(request(kQuick)));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Terminated);
        QVERIFY(w.roundTrip());
        QStringList summaries;
        for (const FakeDesktop::Note &n : std::as_const(w.fake->notes))
            summaries << n.summary + u'/' + n.body;
        // The marker is always there. With the window active it is the only one, since the user
        // has seen the conversion end.
        QCOMPARE(summaries.size(), attended ? 1 : 2);
        if (!attended)
            QCOMPARE(summaries.at(0), "Conversion of c0.mp4 has ended/1 converted, 0 failed, 0 skipped");
    }

    // A file deep in folders that ffmpeg cannot read: the notification names it once and says why.
    void deepPathNotified()
    {
        World w;
        QVERIFY(w.ready());
        w.link->setAttended([] { return false; });
        const QString folder = w.sandbox.workDir()
                               + "/Footage/2023 Road trip to the coast/Camera of the second car (raw, unedited)/day 2";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/corpus.mp4";
        QFile notes(path);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        // A text file with a video's name: probing it comes to an end, and the conversion then
        // fails for a reason that ffmpeg words itself.
        notes.write("These are notes, not a video.\n");
        // Closed before the job is added, so that the text is on disk when the file is probed.
        notes.close();
        w.jobs.push_back({w.session.addJob(path)});
        ConversionJob *job = w.jobs.back().get();
        QVERIFY(waitProbed(*job));
        QVERIFY(!job->start(request(kQuick)));
        QVERIFY(waitEnded(*job));
        QCOMPARE(job->state(), JobState::Failed);
        QVERIFY(w.roundTrip());
        QCOMPARE(w.fake->notes.size(), 2);
        const FakeDesktop::Note note = w.fake->notes.constFirst();
        QCOMPARE(note.summary, "Conversion of corpus.mp4 has ended");
        const QStringList lines = note.body.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), "0 converted, 1 failed, 0 skipped");
        const QString line = lines.at(1);
        QVERIFY2(line.startsWith("corpus.mp4 : "), qPrintable(line));
        QVERIFY2(line.endsWith("Invalid data found when processing input"), qPrintable(line));
        // The name stands at the start of the line. A second one would mean that the path was left
        // in the reason.
        QCOMPARE(line.count("corpus.mp4"), 1);
        QVERIFY2(!line.contains("Camera of the second car"), qPrintable(line));
    }

    void taskbarProgress()
    {
        World w;
        QVERIFY(w.ready());
        QVERIFY(w.addJobs(m_short, 3));
        // With one conversion at a time the count goes down step by step, 3, 2, 1, so each value
        // can be seen.
        w.queue.setMaxRunning(1);
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kQuick);
        QVERIFY(finished.wait(kWait));
        // The last update must take the progress away, or the taskbar would go on showing a bar
        // with nothing running.
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->launcher.isEmpty()
                                     && !w.fake->launcher.constLast().value("progress-visible").toBool(),
                                 kWait);
        QVERIFY(w.fake->launcherUris.size() >= 2);
        for (const QString &uri : std::as_const(w.fake->launcherUris))
            QCOMPARE(uri, "application://org.example.Converter.desktop");
        const QVariantMap first = w.fake->launcher.constFirst();
        QCOMPARE(first.value("progress-visible").toBool(), true);
        QCOMPARE(first.value("count").toLongLong(), 3);
        QCOMPARE(first.value("count-visible").toBool(), true);
        double last = 0;
        QSet<qlonglong> counts;
        // Progress covers the whole queue, so it may not fall back when the next file starts.
        // Updates that hide the bar are passed over, as their value is not shown.
        for (const QVariantMap &u : std::as_const(w.fake->launcher)) {
            if (!u.value("progress-visible").toBool())
                continue;
            const double p = u.value("progress").toDouble();
            QVERIFY(p >= last && p <= 1);
            last = p;
            counts.insert(u.value("count").toLongLong());
        }
        QVERIFY(counts.contains(2) && counts.contains(1));
        QCOMPARE(w.fake->launcher.constLast().value("count-visible").toBool(), false);
    }

    void whenDone_data()
    {
        using WhenDone = DesktopLink::WhenDone;
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("canSuspend");
        QTest::addColumn<bool>("countdownEnds");
        QTest::addColumn<QString>("countdown"); // the dialog's text, empty when none shows
        QTest::addColumn<QStringList>("logindCalls");
        QTest::addColumn<bool>("quits");
        const QString suspendText = "The queue has ended. The computer will be suspended in 60 seconds.";
        QTest::newRow("suspend") << int(WhenDone::Suspend) << "yes" << true << suspendText
                                 << QStringList{"Suspend false"} << false;
        // The countdown shows but is not let run out, so logind must not be called.
        QTest::newRow("suspend cancelled") << int(WhenDone::Suspend) << "yes" << false << suspendText
                                           << QStringList{} << false;
        QTest::newRow("power off") << int(WhenDone::PowerOff) << "yes" << true
                                   << "The queue has ended. The computer will be powered off in 60 seconds."
                                   << QStringList{"PowerOff false"} << false;
        // logind says "challenge" when it would first ask for a password. Nobody may be there to
        // type it, so only "yes" makes the choice available, and here neither a countdown nor a
        // call follows.
        QTest::newRow("suspend not allowed") << int(WhenDone::Suspend) << "challenge" << true << QString()
                                             << QStringList{} << false;
        // Quitting needs no countdown and no service: the link only emits quitRequested.
        QTest::newRow("quit") << int(WhenDone::Quit) << "yes" << true << QString() << QStringList{} << true;
        QTest::newRow("nothing") << int(WhenDone::Nothing) << "yes" << true << QString() << QStringList{} << false;
    }

    void whenDone()
    {
        QFETCH(int, action);
        QFETCH(QString, canSuspend);
        QFETCH(bool, countdownEnds);
        QFETCH(QString, countdown);
        QFETCH(QStringList, logindCalls);
        QFETCH(bool, quits);
        World w;
        QVERIFY(w.ready());
        w.fake->canSuspend = canSuspend;
        // The answer that the fake dialog gives in place of the countdown: true lets it run out,
        // false cancels it.
        w.dialogs.answers = {countdownEnds};
        QVERIFY(w.addJobs(m_short, 2));
        QTRY_VERIFY_WITH_TIMEOUT(w.fake->callsOf("CanSuspend").size() == 1 && w.fake->callsOf("CanPowerOff").size() == 1, kWait);
        // Waits until logind's answers have arrived. Otherwise the queue could end while the link
        // still takes the action for unavailable.
        QTRY_COMPARE_WITH_TIMEOUT(w.link->available(DesktopLink::WhenDone::Suspend), canSuspend == "yes", kWait);
        QTRY_VERIFY_WITH_TIMEOUT(w.link->available(DesktopLink::WhenDone::PowerOff), kWait);
        QSignalSpy changed(w.link.get(), &DesktopLink::whenDoneChanged);
        QSignalSpy quit(w.link.get(), &DesktopLink::quitRequested);
        w.link->setWhenDone(DesktopLink::WhenDone(action));
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kQuick);
        QVERIFY(finished.wait(kWait));
        // The choice holds for one queue and goes back to Nothing, so a later queue does not
        // suspend the computer unasked.
        QTRY_COMPARE_WITH_TIMEOUT(w.link->whenDone(), DesktopLink::WhenDone::Nothing, kWait);
        if (quits)
            QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, kWait);
        if (!logindCalls.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!w.fake->callsOf(logindCalls.constFirst().section(u' ', 0, 0)).isEmpty(), kWait);
        // What is expected has been waited for above. After the round trip, a call too many would
        // have arrived too and be counted below.
        QVERIFY(w.roundTrip());
        QStringList made;
        for (const QString &c : std::as_const(w.fake->calls)) {
            // Gathers both actions, so that powering off in place of suspending would show as
            // well.
            if (c.startsWith("Suspend ") || c.startsWith("PowerOff "))
                made << c;
        }
        QCOMPARE(made, logindCalls);
        QCOMPARE(quit.count(), quits ? 1 : 0);
        QCOMPARE(w.dialogs.texts(), countdown.isEmpty() ? QStringList{} : QStringList{countdown});
        // Two changes: the choice made above and its return to Nothing. This also holds where
        // suspending is not allowed, since the choice is taken all the same. Setting Nothing again
        // changes nothing.
        QCOMPARE(changed.count(), action == int(DesktopLink::WhenDone::Nothing) ? 0 : 2);
    }

    // The program closing mid-queue: the lock goes at once, and what was chosen for the queue's
    // end does not happen.
    void shutdownMidQueue()
    {
        World w;
        QVERIFY(w.ready());
        QVERIFY(w.addJobs(m_long, 2));
        // Makes sure that suspending is possible. Otherwise the missing call at the end would
        // prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(w.link->available(DesktopLink::WhenDone::Suspend), kWait);
        w.link->setWhenDone(DesktopLink::WhenDone::Suspend);
        w.queue.setMaxRunning(1);
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kPaced);
        QTRY_VERIFY_WITH_TIMEOUT(w.link->session().inhibited(), kWait);
        QVERIFY(w.fake->lockHeld());
        // As the window does: the queue first, then the link, then the conversions.
        w.queue.stop();
        w.link->shutdown();
        // Checked without waiting: the lock has to be gone when shutdown() returns, since a
        // closing program may handle no more events.
        QVERIFY(!w.fake->lockHeld());
        // The conversion still writes, so it was shutdown() that gave the lock back, not the end
        // of the work.
        QVERIFY(w.jobs.at(0)->writingOutput());
        w.jobs.at(0)->stop();
        QVERIFY(finished.wait(kWait));
        bool after = false;
        // Goes behind the events that are already queued. Once it has run, a dialog or call set
        // off by the queue's end would have shown.
        QMetaObject::invokeMethod(this, [&] { after = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(after);
        QCOMPARE(w.dialogs.texts(), QStringList{});
        // Not set back to Nothing, which shows that the link no longer acts on the queue's end.
        QCOMPARE(w.link->whenDone(), DesktopLink::WhenDone::Suspend);
        QCOMPARE(w.fake->callsOf("Suspend"), QStringList{});
        // roundTrip() would not do here, as its marker is itself a Notify call.
        QCOMPARE(w.fake->callsOf("Notify"), QStringList{});
    }

    // Without a bus, or with services that fail or keep silent, the queue runs and ends as ever,
    // and nothing is shown.
    void nothingWithoutTheDesktop_data()
    {
        QTest::addColumn<QString>("address"); // empty: a private bus
        QTest::addColumn<int>("answer");
        QTest::newRow("no bus at all") << "sandbox" << 0;
        QTest::newRow("address unset") << "unset" << 0;
        QTest::newRow("address malformed") << "garbage" << 0;
        QTest::newRow("every service refuses") << QString() << int(FakeDesktop::Answer::Error);
        QTest::newRow("every service keeps silent") << QString() << int(FakeDesktop::Answer::Silent);
    }

    void nothingWithoutTheDesktop()
    {
        QFETCH(QString, address);
        QFETCH(int, answer);
        // Any text in the column means no private bus. Only the two rows with an empty address
        // start one and use the answer.
        const bool withBus = address.isEmpty();
        QTemporaryDir runtime;
        // Declared before the World and so destroyed after it: the variable is put back when
        // nothing reads it any more.
        const TestEnv::SavedVariable runtimeDir("XDG_RUNTIME_DIR");
        // The sandbox puts its own addresses back afterwards.
        World w(withBus, FakeDesktop::All, [&] {
            if (address == "unset") {
                // No session bus address, and no bus where one would be looked for.
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
            } else if (address == "garbage") {
                // Two kinds of malformed address: one without the colon that ends a transport's
                // name, the other with a transport that does not exist.
                qputenv("DBUS_SESSION_BUS_ADDRESS", "garbage");
                qputenv("DBUS_SYSTEM_BUS_ADDRESS", "nonsense:");
            }
        });
        QVERIFY(w.ready());
        if (withBus) {
            // All three services behave alike, so neither the fallback to the screen saver nor the
            // notifications can succeed.
            w.fake->logindAnswer = w.fake->screenSaverAnswer = w.fake->notificationsAnswer = FakeDesktop::Answer(answer);
        }
        QVERIFY(w.addJobs(m_short, 2));
        // Chosen although it cannot be carried out. The choice still has to be cleared at the end,
        // without a dialog.
        w.link->setWhenDone(DesktopLink::WhenDone::Suspend);
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kQuick);
        QVERIFY(finished.wait(kWait));
        // The signal's first argument is the summary: both files converted, whatever the desktop
        // did.
        QCOMPARE(finished.at(0).at(0).value<ConversionQueue::Summary>().converted, 2);
        for (const auto &job : w.jobs)
            QCOMPARE(job->state(), JobState::Terminated);
        QTRY_COMPARE_WITH_TIMEOUT(w.link->whenDone(), DesktopLink::WhenDone::Nothing, kWait);
        QVERIFY(!w.link->session().inhibited());
        QCOMPARE(w.dialogs.texts(), QStringList{});
        if (withBus) {
            // The calls were made, and their answers (or none) changed nothing.
            QTRY_VERIFY_WITH_TIMEOUT(!w.fake->callsOf("Inhibit").isEmpty() && !w.fake->callsOf("GetCapabilities").isEmpty(), kWait);
            QCOMPARE(w.fake->locksGiven(), 0);
        }
    }

    // The bus goes away while a conversion runs: it runs to its end, the lock goes with it, and
    // later calls fail quietly.
    void busGoesAway()
    {
        World w;
        QVERIFY(w.ready());
        QVERIFY(w.addJobs(m_long, 1));
        QSignalSpy finished(&w.queue, &ConversionQueue::finished);
        w.enqueueAll(kPaced);
        QTRY_VERIFY_WITH_TIMEOUT(w.link->session().inhibited(), kWait);
        QVERIFY(w.fake->lockHeld());
        // Stopped while the lock is held and ffmpeg is running, so the link loses its connection
        // in mid-work.
        w.bus->stop();
        QVERIFY(finished.wait(kWait));
        QCOMPARE(w.jobs.at(0)->state(), JobState::Terminated);
        // A descriptor stays open when the connection that brought it is gone, so the link itself
        // has to close it.
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->lockHeld(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!w.link->session().inhibited(), kWait);
    }

    // The program killed while it holds the lock: the lock goes with it, since no conversion it
    // started holds a copy.
    void killedProgramLeavesNoLock()
    {
        World w;
        QVERIFY(w.ready());
        // Copied by hand and not added as jobs here: this process converts nothing, so the one
        // lock counted below is the child's. The child inherits the environment and so finds the
        // same bus.
        const QString first = w.sandbox.workDir() + "/k0.mp4";
        const QString second = w.sandbox.workDir() + "/k1.mp4";
        QVERIFY(QFile::copy(m_long, first) && QFile::copy(m_long, second));
        ProcessWatch::Reaper reaper;
        QProcess program;
        // The child's errors go to the test's own error output, while its standard output is kept
        // to be read below.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {kChildOption, first, second});
        QVERIFY(program.waitForStarted(kWait));
        QString output;
        // The macro evaluates its expression repeatedly, and the line may come in pieces.
        // Appending keeps what was read before.
        QTRY_VERIFY_WITH_TIMEOUT((output += QString::fromLocal8Bit(program.readAllStandardOutput())).contains('\n'), kWait);
        const quint32 ffmpeg = ProcessWatch::announced(output, "ffmpeg");
        // This ffmpeg was started by the child, so KillAllRunning() in this process does not know
        // it. It outlives its parent's death unless something else ends it.
        reaper.add(ffmpeg);
        QVERIFY(ProcessWatch::running(ffmpeg));
        QCOMPARE(w.fake->locksGiven(), 1);
        QVERIFY(w.fake->lockHeld());
        // As in lockFollowsConversions(), finding the pipe in the program itself gives meaning to
        // not finding it in its ffmpeg.
        QVERIFY(processHoldsPipe(quint32(program.processId()), w.fake->lockPipe()));
        QVERIFY(!processHoldsPipe(ffmpeg, w.fake->lockPipe()));
        ::kill(pid_t(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished(kWait));
        // The killed program could not tidy up: the system closed its descriptors. The pipe counts
        // as closed once its last copy is, so a copy inherited by the ffmpeg would keep the
        // computer awake.
        QTRY_VERIFY_WITH_TIMEOUT(!w.fake->lockHeld(), kWait);
    }
};

int main(int argc, char *argv[])
{
    // The test starts its own executable again as the program to be killed. This has to be looked
    // at before QtTest sees the arguments, as it would not know the option.
    if (argc == 4 && std::strcmp(argv[1], kChildOption) == 0)
        return desktopChild(argc, argv);
    QCoreApplication app(argc, argv);
    tst_desktop_link test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_link.moc"
