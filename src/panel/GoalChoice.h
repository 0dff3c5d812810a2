#pragma once

#include "ffmpeg/GoalFit.h"
#include "ffmpeg/JobGoal.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

// The words of a job's goal, and the question that chooses one.
class GoalChoice
{
    Q_DECLARE_TR_FUNCTIONS(GoalChoice)
public:
    // What a panel shows of a goal, short: "≤ 25 MB", "SSIM ≥ 0.98"; empty for "as the preset says".
    static QString shortText(const JobGoal &goal);
    // The same in a sentence, for a tooltip or a note.
    static QString longText(const JobGoal &goal);
    // A size as the dialog proposes and the panel shows it: "25 MB", "4.7 GB".
    static QString sizeText(qint64 bytes);
    // Why a preset cannot take the goal, in a sentence.
    static QString refusalText(const GoalFit &fit);

    // Asks for a goal, starting from `current`; `sizeFit` and `qualityFit` say whether each kind is
    // available. Nothing when cancelled.
    static std::optional<JobGoal> ask(IDialogs &dialogs, QWidget *parent, const QString &title, const QString &label,
                                      const JobGoal &current, const GoalFit &sizeFit, const GoalFit &qualityFit);
};
