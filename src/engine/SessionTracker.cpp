/*
 * Ends a follower's registration when it is destroyed, and gives the events it leaves unhandled
 * somewhere harmless to land.
 */
#include "engine/SessionTracker.h"

#include "engine/ConversionSession.h"

SessionTracker::~SessionTracker()
{
    // Null when it follows no session. The derived part is already destroyed here, so an event
    // told during this call would reach the empty bodies below, not the overrides.
    if (m_tracked)
        m_tracked->unregisterTracker(this);
}

void SessionTracker::jobAdded(ConversionJob *) {}
void SessionTracker::jobRemoved(ConversionJob *) {}
void SessionTracker::jobStateChanged(ConversionJob *, JobState) {}
void SessionTracker::jobPauseChanged(ConversionJob *, bool) {}
void SessionTracker::jobStarted(ConversionJob *) {}
void SessionTracker::jobProgressed(ConversionJob *, const ProgressFigures &) {}
void SessionTracker::jobNoted(ConversionJob *, const QString &) {}
void SessionTracker::jobEnded(ConversionJob *, const JobOutcome &) {}
void SessionTracker::jobPlanChanged(ConversionJob *) {}
void SessionTracker::queueFinished(const JobTally &) {}
void SessionTracker::queueChanged() {}
