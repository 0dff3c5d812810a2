#pragma once

#include "ffmpeg/JobGoal.h"

#include <QString>

// Whether a preset's command can be given a goal: a size needs an encoder whose rate the program
// can set, a quality one whose quality value it can search. Read from the command's template as
// the preset holds it, nothing run.
struct GoalFit
{
    enum class Refusal {
        None,           // it can
        StreamCopy,     // the video (or, audio only, the audio) is copied as it is
        UnknownEncoder, // an encoder (or none named) whose knobs the program does not know
        AudioOnly       // no video: a quality goal measures pictures
    };
    Refusal refusal = Refusal::None;
    QString encoder; // the encoder that decided it; empty when none is named

    bool fits() const { return refusal == Refusal::None; }
    bool operator==(const GoalFit &) const = default;
};

// Whether a goal of that kind fits the preset's command; "as the preset says" always does.
GoalFit FitGoal(const QString &presetCommand, JobGoal::Kind kind);
