#include "panel/GoalChoice.h"

#include "engine/ConversionJob.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A figure with at most `decimals` decimals, none that are zeros at the end.
QString figure(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

QString ssimText(double ssim)
{
    return figure(ssim, 4);
}

const JobGoal::Level kLevels[] = {JobGoal::Level::VisuallyLossless, JobGoal::Level::High, JobGoal::Level::Good};

QString levelName(JobGoal::Level level)
{
    switch (level) {
    //: A quality goal's level: no difference to be seen
    case JobGoal::Level::VisuallyLossless: return GoalChoice::tr("Visually lossless");
    //: A quality goal's level
    case JobGoal::Level::High: return GoalChoice::tr("High");
    //: A quality goal's level
    case JobGoal::Level::Good: return GoalChoice::tr("Good");
    case JobGoal::Level::Custom: break;
    }
    return QString();
}

QString levelProposal(JobGoal::Level level)
{
    //: A quality level in the goal dialog: %1 is its name ("High"), %2 its SSIM (0.98)
    return GoalChoice::tr("%1 (SSIM %2)").arg(levelName(level), ssimText(JobGoal::levelSsim(level).value_or(0)));
}

} // namespace

QString GoalChoice::sizeText(qint64 bytes)
{
    if (bytes >= 1000LL * 1000 * 1000)
        //: A size in gigabytes (1000³ bytes); %1 is the number
        return tr("%1 GB").arg(figure(double(bytes) / 1e9, 2));
    if (bytes >= 1000LL * 1000)
        //: A size in megabytes (1000² bytes); %1 is the number
        return tr("%1 MB").arg(figure(double(bytes) / 1e6, 1));
    //: A size in kilobytes (1000 bytes); %1 is the number
    return tr("%1 kB").arg(figure(double(bytes) / 1e3, 1));
}

QString GoalChoice::shortText(const JobGoal &goal)
{
    switch (goal.kind) {
    case JobGoal::Kind::Size:
        //: On a file's panel: its output is to be at most this size; %1 is a size ("25 MB")
        return tr("≤ %1").arg(sizeText(goal.sizeBytes));
    case JobGoal::Kind::Quality:
        //: On a file's panel: its output's SSIM is to be at least this; %1 is a number (0.98)
        return tr("SSIM ≥ %1").arg(ssimText(goal.minSsim));
    case JobGoal::Kind::AsPreset: break;
    }
    return QString();
}

QString GoalChoice::longText(const JobGoal &goal)
{
    switch (goal.kind) {
    case JobGoal::Kind::Size:
        //: A file's goal; %1 is a size ("25 MB")
        return tr("Goal: an output of at most %1, audio and container included").arg(sizeText(goal.sizeBytes));
    case JobGoal::Kind::Quality:
        if (goal.level != JobGoal::Level::Custom)
            //: A file's goal; %1 is a level's name ("High"), %2 its SSIM (0.98)
            return tr("Goal: quality \"%1\", an SSIM of %2 or more").arg(levelName(goal.level), ssimText(goal.minSsim));
        //: A file's goal; %1 is an SSIM (0.98)
        return tr("Goal: an SSIM of %1 or more").arg(ssimText(goal.minSsim));
    case JobGoal::Kind::AsPreset: break;
    }
    //: A file without a goal: its preset's command runs as it is
    return tr("Goal: as the preset says");
}

QString GoalChoice::refusalText(const GoalFit &fit)
{
    // The words the job's start refuses with: one reason reads alike wherever it is told.
    return ConversionJob::goalUnavailableText(fit);
}

std::optional<JobGoal> GoalChoice::ask(IDialogs &dialogs, QWidget *parent, const QString &title, const QString &label,
                           const JobGoal &current, const GoalFit &sizeFit, const GoalFit &qualityFit)
{
    IDialogs::Options options;
    options.title = title;
    options.label = label;
    IDialogs::Option asPreset;
    //: The goal dialog's first choice: the preset's command runs unchanged
    asPreset.caption = tr("As the preset says");
    IDialogs::Option size;
    //: The goal dialog's choice of an output size not to be passed
    size.caption = tr("Size");
    size.unavailable = refusalText(sizeFit);
    size.takesValue = true;
    size.proposals = QStringList{QStringLiteral("10 MB"), QStringLiteral("25 MB"), QStringLiteral("100 MB"),
                                 QStringLiteral("700 MB"), QStringLiteral("4.7 GB")};
    size.value = current.kind == JobGoal::Kind::Size ? sizeText(current.sizeBytes) : QStringLiteral("25 MB");
    //: Beside the goal dialog's size: what may be typed
    size.hint = tr("at most, such as 25 MB or 1.4 GB");
    IDialogs::Option quality;
    //: The goal dialog's choice of a least quality, measured as SSIM
    quality.caption = tr("Quality");
    quality.unavailable = refusalText(qualityFit);
    quality.takesValue = true;
    for (JobGoal::Level level : kLevels)
        quality.proposals << levelProposal(level);
    if (current.kind == JobGoal::Kind::Quality)
        quality.value = current.level != JobGoal::Level::Custom ? levelProposal(current.level) : ssimText(current.minSsim);
    else
        quality.value = levelProposal(JobGoal::Level::High);
    //: Beside the goal dialog's quality: what may be typed
    quality.hint = tr("a level, or an SSIM such as 0.97");
    options.options = {asPreset, size, quality};
    options.current = current.kind == JobGoal::Kind::Size ? 1 : current.kind == JobGoal::Kind::Quality ? 2 : 0;

    auto readQuality = [proposals = quality.proposals](const QString &value) -> std::optional<JobGoal> {
        const qsizetype at = proposals.indexOf(value.trimmed());
        if (at >= 0)
            return JobGoal::quality(kLevels[at]);
        return JobGoal::readQuality(value);
    };
    options.check = [readQuality](int option, const QString &value) {
        if (option == 1 && !JobGoal::readSize(value))
            //: Under the goal dialog's size while what is typed is no size
            return GoalChoice::tr("Not a size: type a number and a unit, such as 25 MB or 4.7 GB.");
        if (option == 2 && !readQuality(value))
            //: Under the goal dialog's quality while what is typed is neither a level nor an SSIM
            return GoalChoice::tr("Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.");
        return QString();
    };
    const IDialogs::OptionChosen chosen = dialogs.chooseOption(parent, options);
    switch (chosen.option) {
    case 0: return JobGoal::asPreset();
    case 1:
        if (const std::optional<qint64> bytes = JobGoal::readSize(chosen.value))
            return JobGoal::size(*bytes);
        break;
    case 2:
        if (std::optional<JobGoal> goal = readQuality(chosen.value)) {
            // The same goal keeps what was found for it.
            if (current.kind == JobGoal::Kind::Quality && current.minSsim == goal->minSsim)
                goal->foundValue = current.foundValue;
            return goal;
        }
        break;
    default: break;
    }
    return std::nullopt;
}

