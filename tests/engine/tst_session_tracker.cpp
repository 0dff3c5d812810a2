// A session's trackers: told every event, in order and before the session's signals, from their
// registering to their unregistering.
#include "TestEnv.h"
#include "TestJobContext.h"

#include "engine/ConversionSession.h"
#include "engine/SessionTracker.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// mpeg4 and mp2 are encoders that ffmpeg carries itself, so the job needs no outside codec
// library. The spelling [InpuFilePath] is the one the program replaces.
const QString kQuick = QStringLiteral("ffmpeg -i [InputFile] -c:v mpeg4 -c:a mp2 [InpuFilePath][InputFileName].mkv");

// Each event as a line: what it was, and the job's name.
class Recorder : public SessionTracker
{
public:
    // The naming function comes from the test, so the tracker and the signal side call a job by
    // the same name and their lines can be compared as plain text.
    explicit Recorder(std::function<QString(const ConversionJob *)> name) : m_name(std::move(name)) {}

    // The position of a line counts: hear() in listen() looks up the line here that has the same
    // index as the signal it has just received.
    QStringList events;

    void jobAdded(ConversionJob *job) override { events << QStringLiteral("added ") + m_name(job); }
    void jobRemoved(ConversionJob *job) override { events << QStringLiteral("removed ") + m_name(job); }
    void jobStateChanged(ConversionJob *job, JobState state) override { events << StateLine(m_name(job), state); }
    void jobPauseChanged(ConversionJob *job, bool paused) override
    {
        events << QStringLiteral("paused %1 %2").arg(m_name(job)).arg(paused);
    }
    void jobStarted(ConversionJob *job) override { events << QStringLiteral("started ") + m_name(job); }
    // The figures are left out, here and on the signal side: that a progress was told, and when,
    // is compared, not its numbers.
    void jobProgressed(ConversionJob *job, const ProgressFigures &) override
    {
        events << QStringLiteral("progressed ") + m_name(job);
    }
    void jobNoted(ConversionJob *job, const QString &text) override
    {
        events << QStringLiteral("noted %1 %2").arg(m_name(job), text);
    }
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override { events << EndLine(m_name(job), outcome); }
    void jobPlanChanged(ConversionJob *job) override { events << QStringLiteral("plan ") + m_name(job); }
    void queueFinished(const JobTally &tally) override { events << FinishLine(tally); }
    void queueChanged() override { events << QStringLiteral("queue changed"); }

    // Static and shared with listen(), so the two sides cannot come to differ in their wording.
    // The state goes in as its number, as does the outcome's kind in EndLine().
    static QString StateLine(const QString &job, JobState state)
    {
        return QStringLiteral("state %1 %2").arg(job).arg(int(state));
    }
    static QString EndLine(const QString &job, const JobOutcome &outcome)
    {
        return QStringLiteral("ended %1 %2").arg(job).arg(int(outcome.kind));
    }
    static QString FinishLine(const JobTally &tally) { return QStringLiteral("finished %1").arg(tally.converted); }

private:
    // A copy of the function, but what that function captured by reference, such as the test's map
    // of names, has to outlive the tracker's last event.
    std::function<QString(const ConversionJob *)> m_name;
};

// The same lines from the session's signals; `firstTold` turns false when a signal comes before
// the tracker `told` has heard of the same event.
struct Heard
{
    // Its size is also the index of the next line to be checked against the tracker's list.
    QStringList events;
    bool firstTold = true;
};

// Connects the signals to lines worded as Recorder words them. The connections live as long as
// `context`; the slots hold `told` and `heard` by reference, so both have to outlive it. `name` is
// copied into each slot.
void listen(ConversionSession &session, const std::function<QString(const ConversionJob *)> &name,
            const Recorder &told, Heard &heard, QObject *context)
{
    // When three signals have been heard, the fourth is compared with told.events at index 3.
    // value() gives an empty string past the end, so an event the tracker has not been told yet
    // counts as a mismatch. With the tracker unregistered the check is off, since its list no
    // longer grows.
    const auto hear = [&told, &heard](const QString &line) {
        if (told.trackedSession() && told.events.value(heard.events.size()) != line)
            heard.firstTold = false;
        // Appended after the check: done earlier, the size would already point one line too far.
        heard.events << line;
    };
    QObject::connect(&session, &ConversionSession::jobAdded, context, [=](ConversionJob *job) { hear(QStringLiteral("added ") + name(job)); });
    QObject::connect(&session, &ConversionSession::jobRemoved, context, [=](ConversionJob *job) { hear(QStringLiteral("removed ") + name(job)); });
    QObject::connect(&session, &ConversionSession::jobStateChanged, context,
                     [=](ConversionJob *job, JobState state) { hear(Recorder::StateLine(name(job), state)); });
    QObject::connect(&session, &ConversionSession::jobPauseChanged, context, [=](ConversionJob *job, bool paused) {
        hear(QStringLiteral("paused %1 %2").arg(name(job)).arg(paused));
    });
    QObject::connect(&session, &ConversionSession::jobStarted, context, [=](ConversionJob *job) { hear(QStringLiteral("started ") + name(job)); });
    QObject::connect(&session, &ConversionSession::jobProgressed, context,
                     [=](ConversionJob *job, const ProgressFigures &) { hear(QStringLiteral("progressed ") + name(job)); });
    QObject::connect(&session, &ConversionSession::jobNoted, context, [=](ConversionJob *job, const QString &text) {
        hear(QStringLiteral("noted %1 %2").arg(name(job), text));
    });
    QObject::connect(&session, &ConversionSession::jobEnded, context,
                     [=](ConversionJob *job, const JobOutcome &outcome) { hear(Recorder::EndLine(name(job), outcome)); });
    QObject::connect(&session, &ConversionSession::jobPlanChanged, context, [=](ConversionJob *job) { hear(QStringLiteral("plan ") + name(job)); });
    QObject::connect(&session, &ConversionSession::queueFinished, context, [=](const JobTally &tally) { hear(Recorder::FinishLine(tally)); });
    // This one comes from the queue and not from the session, yet it has its place in the same
    // order, as the tracker's queueChanged().
    QObject::connect(&session.queue(), &ConversionQueue::changed, context, [=] { hear(QStringLiteral("queue changed")); });
}

// The lines that come once whatever the timing: no progress, no queue figures, no notes.
QStringList milestones(const QStringList &events)
{
    QStringList kept;
    for (const QString &line : events) {
        if (!line.startsWith(QLatin1String("progressed ")) && line != QLatin1String("queue changed")
            && !line.startsWith(QLatin1String("noted ")))
            kept << line;
    }
    return kept;
}

} // namespace

class tst_session_tracker : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_clip; // 1 s

private slots:
    // Runs before each test function, so each has a clip and sandbox of its own. When the clip
    // cannot be made, Qt Test skips the function instead of running it without input.
    void init() { QVERIFY(TestEnv::freshClip(m_sandbox, m_clip, 1)); }
    void cleanup() { m_sandbox.reset(); }

    // Registered, a tracker hears a job's whole way in the order the session's signals tell it,
    // each event before the signals; unregistered, it hears nothing more.
    void followsInOrderUntilUnregistered()
    {
        // The order of these locals matters at the end: they go in reverse, so `listener` and its
        // connections go before the lists and names that the slots use, and the session goes last.
        ConversionSession session;
        // "a", "b", ... in the order the jobs are first heard of.
        QHash<const ConversionJob *, QString> names;
        // Called from both sides for the same job; whichever asks first adds the letter and the
        // other finds it. The size is read before the insertion: 0 gives "a", then 1 gives "b".
        const auto name = [&names](const ConversionJob *job) {
            auto it = names.find(job);
            if (it == names.end())
                it = names.insert(job, QString(QChar(char16_t(u'a' + names.size()))));
            return *it;
        };
        Recorder tracker(name);
        Heard heard;
        QObject listener;
        session.registerTracker(&tracker);
        // Were the tracker held twice, each event would be written twice and the comparison with
        // the heard lines would fail.
        session.registerTracker(&tracker); // twice is once
        QCOMPARE(tracker.trackedSession(), &session);
        // Before the first job is added, so that both lists begin with the same event; hear()
        // compares by position and could not make up for a shifted start.
        listen(session, name, tracker, heard, &listener);

        ConversionJob *a = session.addJob(m_clip);
        QVERIFY(waitProbed(*a));
        ConversionJob::Request request;
        request.presetCommand = kQuick;
        // Made before the job is queued, so the signal has its listener before the conversion can
        // begin.
        QSignalSpy finished(&session, &ConversionSession::queueFinished);
        session.queue().enqueue(a, request);
        QVERIFY(finished.wait(60000));

        QVERIFY(heard.firstTold);
        // firstTold looks only at what had a signal; comparing the whole lists also finds a line
        // the tracker got with no signal behind it.
        QCOMPARE(tracker.events, heard.events);
        QCOMPARE(milestones(tracker.events),
                 (QStringList{QStringLiteral("added a"), QStringLiteral("plan a"),
                              Recorder::StateLine(QStringLiteral("a"), JobState::Queued),
                              Recorder::StateLine(QStringLiteral("a"), JobState::Converting), QStringLiteral("started a"),
                              Recorder::StateLine(QStringLiteral("a"), JobState::Terminated),
                              QStringLiteral("ended a %1").arg(int(JobOutcome::Kind::Converted)),
                              QStringLiteral("finished 1")}));
        // These kinds were dropped by milestones(), because how often they come depends on timing.
        // Here it is enough that they came at all.
        QVERIFY(tracker.events.contains(QStringLiteral("queue changed")));
        QVERIFY(tracker.events.filter(QStringLiteral("noted a ")).size() >= 1);

        session.unregisterTracker(&tracker);
        QCOMPARE(tracker.trackedSession(), nullptr);
        // Both lists start anew, so what follows belongs to the time after the unregistering
        // alone.
        tracker.events.clear();
        heard.events.clear();
        // Added while `a` is still in the session, so the two pointers differ and `name` gives the
        // new job a letter of its own.
        ConversionJob *b = session.addJob(m_clip);
        session.removeJob(a);
        QVERIFY(waitProbed(*b));
        // Shows that the session went on signalling; without this, an empty tracker list could
        // simply mean that nothing had happened.
        QVERIFY(!heard.events.isEmpty());
        QCOMPARE(tracker.events, QStringList());
    }

    // A tracker that goes first is no longer told; a session that goes first lets its trackers go.
    void eitherMayGoFirst()
    {
        // One name for all jobs: this test asks only whether a tracker was told, not about which
        // job.
        const auto name = [](const ConversionJob *) { return QStringLiteral("x"); };
        auto session = std::make_unique<ConversionSession>();
        auto early = std::make_unique<Recorder>(name);
        Recorder late(name);
        session->registerTracker(early.get());
        session->registerTracker(&late);
        // Destroyed while still registered. If the session kept the pointer, the addJob() that
        // follows would call into a tracker that is gone.
        early.reset();
        session->addJob(m_clip);
        // Checked with no event loop run in between: the tracker is told within addJob() itself.
        QCOMPARE(late.events, QStringList{QStringLiteral("added x")});

        // A tracker follows one session: registered with another, it leaves the first.
        ConversionSession other;
        other.registerTracker(&late);
        QCOMPARE(late.trackedSession(), &other);
        session->addJob(m_clip);
        QCOMPARE(late.events, QStringList{QStringLiteral("added x")});
        // Back to the first session, which takes it away from `other`. So once the session is
        // destroyed it follows none, and the job added to `other` below adds no line. The
        // unchanged list also shows that the session's end told it nothing of the two jobs still
        // there.
        session->registerTracker(&late);
        session.reset();
        QCOMPARE(late.trackedSession(), nullptr);
        other.addJob(m_clip);
        QCOMPARE(late.events, QStringList{QStringLiteral("added x")});
    }
};

QTEST_GUILESS_MAIN(tst_session_tracker)
#include "tst_session_tracker.moc"
