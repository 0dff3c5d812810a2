#pragma once

#include "engine/ConversionJob.h"
#include "engine/JobOutcome.h"

class ConversionSession;

// Whoever follows a session from outside it (the desktop link, the command line's printer, the
// session keeper): registered with ConversionSession::registerTracker, it is told the session's
// typed events through these functions, in the order they happen and before the session's
// signals, until it is unregistered or destroyed. Each does nothing unless overridden.
class SessionTracker
{
public:
    SessionTracker() = default;
    SessionTracker(const SessionTracker &) = delete;
    SessionTracker &operator=(const SessionTracker &) = delete;
    // Unregisters it from the session it follows, if any.
    virtual ~SessionTracker();

    // The session it is registered with; none once unregistered, or once that session is gone.
    ConversionSession *trackedSession() const { return m_tracked; }

    virtual void jobAdded(ConversionJob *job);
    // The job has left the list; it is destroyed once control is back in the event loop.
    virtual void jobRemoved(ConversionJob *job);
    virtual void jobStateChanged(ConversionJob *job, JobState state);
    virtual void jobPauseChanged(ConversionJob *job, bool paused);
    // A conversion has started: its command and output are known.
    virtual void jobStarted(ConversionJob *job);
    virtual void jobProgressed(ConversionJob *job, const ProgressFigures &figures);
    // A line of the program's own about the job (the command, a refusal, a failure's reason).
    virtual void jobNoted(ConversionJob *job, const QString &text);
    // The job's run has ended, or its turn came and ended without a run.
    virtual void jobEnded(ConversionJob *job, const JobOutcome &outcome);
    // What the job is to be converted with has changed (ConversionJob::plan()).
    virtual void jobPlanChanged(ConversionJob *job);
    // The queue has run everything it was given.
    virtual void queueFinished(const JobTally &tally);
    // What the queue holds, or how far its run is, has changed (ConversionQueue::progress()).
    virtual void queueChanged();

private:
    friend class ConversionSession;
    ConversionSession *m_tracked = nullptr;
};
