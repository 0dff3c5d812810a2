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
    bool operator==(const JobPlan &) const = default;
};
