#include "ffmpeg/GoalFit.h"

#include <QProcess>

GoalFit FitGoal(const QString &presetCommand, JobGoal::Kind kind, bool inputHasVideo)
{
    // The placeholders stand for one word each, as the built command has them.
    return RateControl::SupportFor(QProcess::splitCommand(presetCommand), kind, inputHasVideo);
}
