#pragma once

#include "core/TimeRange.h"
#include "ffmpeg/JobGoal.h"

#include <QString>

// What a job is to be converted with: the preset's command, the part of the input and the goal. The
// panel, the command line and the kept session make it; the job, its command and the kept
// session take it whole.
struct JobPlan
{
    QString presetCommand;           // the preset's command template
    TimeRange range = TimeRange();   // off: the whole input
    QString presetTitle = QString(); // only kept and shown: the command is what runs
    JobGoal goal = JobGoal();        // as the preset says: the command runs as it is
    bool softwareFallback = false;   // a hardware encoder that fails its trial gives way to its software twin
    bool operator==(const JobPlan &) const = default;
};

// `next` as it replaces `previous`, with the goal's found value that still holds: one carried over
// from `previous` goes when the command, the range or the target changed, as it was found for them;
// one `next` lacks is kept from `previous` when none of them changed; one of its own stays.
inline JobPlan WithFoundValueKept(const JobPlan &previous, JobPlan next)
{
    // An off range is the whole input, whatever its fields hold.
    const bool sameRange = next.range.isOn() ? next.range == previous.range : !previous.range.isOn();
    const bool same = next.presetCommand == previous.presetCommand && sameRange && next.goal.sameTarget(previous.goal);
    if (!same && next.goal.foundValue == previous.goal.foundValue)
        next.goal.foundValue.reset();
    else if (same && !next.goal.foundValue)
        next.goal.foundValue = previous.goal.foundValue;
    return next;
}
