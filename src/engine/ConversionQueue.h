#pragma once

#include "engine/ConversionJob.h"
#include "process/RunBudget.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <map>
#include <memory>

// Runs queued jobs at most maxRunning() at a time, the next one as soon as one ends. A queued job
// is unattended: what it has to tell goes to its output, never to a question, and a job whose
// output exists when its turn comes is skipped with the usual words in its output. The bound is
// the conversions' share of a RunBudget: the session's, or one of its own.
class ConversionQueue : public QObject
{
    Q_OBJECT
public:
    using Summary = JobTally;

    explicit ConversionQueue(QObject *parent = nullptr);
    explicit ConversionQueue(RunBudget &runs, QObject *parent = nullptr);
    ~ConversionQueue() override;

    // Half the cores, at least one: ffmpeg's video encoders run several threads each.
    static int defaultMaxRunning();
    int maxRunning() const { return m_runs->share(RunBudget::Kind::Conversion); }
    // Raising the bound starts more jobs at once; lowering it lets the running ones finish.
    void setMaxRunning(int n);

    // The job waits its turn (state Queued); `request` is what it will be started with.
    void enqueue(ConversionJob *job, const ConversionJob::Request &request);
    // Several at once, in order: the first turns come only once all of them wait, so a quick
    // first one cannot end the queue before the others are in.
    void enqueue(const QList<QPair<ConversionJob *, ConversionJob::Request>> &jobs);
    // Takes a queued job out again (state Waiting); false when it was not queued.
    bool remove(ConversionJob *job);
    // Every queued job goes back to Waiting; running ones finish.
    void stop();
    // While held nothing new starts (the running jobs are paused, say), nor anything else that
    // draws on the conversions' share; once released the free places fill at once.
    void setHeld(bool held);
    bool held() const { return m_held; }

    bool isQueued(const ConversionJob *job) const;
    // The queue is starting the job now, or started it and holds its place.
    bool holdsPlaceOf(const ConversionJob *job) const { return job == m_startingJob || m_slots.count(job) > 0; }
    int queuedCount() const { return int(m_waiting.size()); }
    int runningCount() const { return int(m_running.size()); }
    // Anything queued or running.
    bool busy() const { return !m_waiting.isEmpty() || !m_running.isEmpty(); }
    // What has ended (or was skipped) so far in the run that finished() will sum up.
    const Summary &endedSoFar() const { return m_summary; }

    // The whole run at a glance: files ended of all, the share of the media time converted (from
    // each job's own length and progress; by files when no length is known), the time left at
    // the speed measured since the run began, the time it was held left out (below 0 until there
    // is a measure), and whether it is held now.
    struct Progress
    {
        int done = 0;
        int total = 0;
        double fraction = 0;
        double secondsLeft = -1;
        bool held = false;
    };
    Progress progress() const;

signals:
    void changed();
    // The job's turn came and it ended without a run: its start was refused (it is back to
    // Waiting, its output says why), or its output counted as converted already (Terminated).
    void refused(ConversionJob *job, const JobOutcome &outcome);
    // The last job started by the queue has ended and nothing waits any more.
    void finished(const ConversionQueue::Summary &summary);

private:
    struct Entry
    {
        QPointer<ConversionJob> job;
        ConversionJob::Request request;
    };

    void startNext();
    // The next jobs to start prepare their starts (ConversionJob::prepare).
    void prepareNext();
    void jobEnded(ConversionJob *job);
    void forget(ConversionJob *job);
    void finishIfIdle();
    // Waits in the budget for a place while a queued job waits, and no longer.
    void claimPlaces();
    RunBudget::Slot takeSlot(const ConversionJob *job);

    std::unique_ptr<RunBudget> m_ownRuns;
    RunBudget *m_runs;
    QList<Entry> m_waiting;
    QList<QPointer<ConversionJob>> m_running;
    std::map<const ConversionJob *, RunBudget::Slot> m_slots; // the running jobs' places
    RunBudget::Slot m_granted;                                // a place given while starting
    QSet<const ConversionJob *> m_followed; // jobs whose end and destruction are connected
    Summary m_summary;
    QElapsedTimer m_runClock;   // since the run's first job was queued
    // Held time is no converting time: a measure that counted it would see the speed fall and
    // the time left grow for as long as the queue is held.
    qint64 m_heldMs = 0;        // held time of the run before the current hold
    qint64 m_heldSince = -1;    // m_runClock's time when the current hold began, else -1
    double m_endedSeconds = 0;  // media time of the run's ended (or refused) jobs
    bool m_starting = false;
    const ConversionJob *m_startingJob = nullptr; // inside its start()
    bool m_held = false;
    bool m_awaitingTrials = false; // the first waiting job's hardware encoders are being tried
    RunBudget::Claim m_claim;
};
