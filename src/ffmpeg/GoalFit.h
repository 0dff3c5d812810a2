#pragma once

#include "ffmpeg/JobGoal.h"
#include "ffmpeg/RateControl.h"

#include <QString>

// Whether a preset can take a goal, and if not, why (RateControl's answer).
using GoalFit = RateControl::GoalSupport;

// Whether a goal of that kind fits the preset's command as the preset holds it (its template,
// placeholders and all); "as the preset says" always does. An input without video (the probe found
// none) makes every command audio only.
GoalFit FitGoal(const QString &presetCommand, JobGoal::Kind kind, bool inputHasVideo = true);
