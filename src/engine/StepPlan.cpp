#include "engine/StepPlan.h"

#include "core/File_Unit.h"
#include "engine/QualityPlan.h"
#include "ffmpeg/RateControl.h"
#include "ffmpeg/SizeTarget.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// The command as it is: one run that writes the output.
class CommandPlan : public StepPlan
{
public:
    explicit CommandPlan(const StepPlanInputs &inputs) : m_arguments(inputs.command.args) {}
    std::vector<JobStep> steps() override { return {JobStep{JobStep::Kind::Conversion, m_arguments, 1, true}}; }

private:
    QStringList m_arguments;
};

// A first pass takes about half the time of the second (x264's and libvpx's first passes are
// their fast ones): the job's progress gives it that share.
constexpr double kFirstPassWeight = 0.5;

QString kbps(qint64 bitsPerSecond)
{
    return QString::number(double(bitsPerSecond) / 1000, 'f', 0);
}

// An output no bigger than a size: the video in two passes at the rate the size leaves it (or
// the encoder's one pass where this ffmpeg has no two), or sound alone at an audio rate; when
// the output still comes out too big, once more at a lower rate, and then the job fails.
class SizePlan : public StepPlan
{
public:
    SizePlan(const StepPlanInputs &inputs, const SizeTarget::Budget &budget)
        : m_args(inputs.command.args), m_target(inputs.plan.goal.sizeBytes), m_seconds(inputs.seconds), m_budget(budget)
    {
        const RateControl::CommandStreams streams = RateControl::ReadCommandStreams(m_args);
        const RateControl::VideoEncoder *encoder = RateControl::FindVideoEncoder(streams.effectiveVideoEncoder());
        m_twoPass = !m_budget.audioOnly && encoder && encoder->twoPass != RateControl::TwoPass::None && m_dir.isValid();
        m_encoder = streams.effectiveVideoEncoder();
        m_rate = m_budget.audioOnly ? m_budget.audioBitrate : m_budget.videoBitrate;
    }

    std::vector<JobStep> steps() override
    {
        std::vector<JobStep> steps;
        if (m_twoPass) {
            steps.push_back(JobStep{JobStep::Kind::Conversion,
                                    RateControl::WithVideoBitrate(m_args, m_rate, 1, passPrefix()), kFirstPassWeight, false});
        }
        steps.push_back(outputStep(m_rate, false));
        return steps;
    }

    StepVerdict stepEnded(const StepEnd &end) override
    {
        StepVerdict verdict;
        if (!end.step || !end.step->writesOutput)
            return verdict;
        if (m_attempts == 1 && !m_twoPass && !m_budget.audioOnly)
            //: A note in the job's log: a size goal with an encoder such as libsvtav1; %1 is its name
            verdict.notes << QCoreApplication::translate("StepPlan", "The encoder %1 has no two passes in this ffmpeg: "
                                                                     "it was run once at the bitrate.").arg(m_encoder)
                                 + u'\n';
        m_bytes = end.outputBytes;
        if (end.outputBytes <= m_target)
            return verdict;
        const qint64 lower = m_attempts == 1 ? SizeTarget::LowerRate(m_budget, end.outputBytes, m_target, m_seconds) : 0;
        if (lower <= 0) {
            JobOutcome failed;
            failed.failure = JobOutcome::Failure::OverSize;
            addMeasures(failed);
            verdict.failed = failed;
            return verdict;
        }
        m_rate = lower;
        ++m_attempts;
        verdict.replaceRest = true;
        verdict.rest = {outputStep(m_rate, true)};
        //: A note in the job's log; %1 is the output's size ("25.3 MB"), %2 the size asked for, %3 a bitrate in kb/s
        verdict.notes << QCoreApplication::translate("StepPlan", "The output is %1, above the %2 asked for: it is made "
                                                                 "again at %3 kb/s.")
                                 .arg(File_Unit::BytesToReadableSize(end.outputBytes),
                                      File_Unit::BytesToReadableSize(m_target), kbps(m_rate))
                             + u'\n';
        return verdict;
    }

    void addMeasures(JobOutcome &outcome) const override
    {
        outcome.measures.bytes = m_bytes;
        outcome.measures.videoBitrate = m_budget.audioOnly ? 0 : m_rate;
        outcome.measures.attempts = m_attempts;
    }

private:
    QString passPrefix() const { return m_dir.filePath(QStringLiteral("pass")); }

    // The run that writes the output at `rate`; `again`: over the first attempt's output.
    JobStep outputStep(qint64 rate, bool again) const
    {
        QStringList args = m_budget.audioOnly ? RateControl::WithAudioBitrate(m_args, rate)
                                              : RateControl::WithVideoBitrate(m_args, rate, m_twoPass ? 2 : 0, passPrefix());
        if (again)
            args = RateControl::WithOverwrite(args);
        return JobStep{JobStep::Kind::Conversion, args, 1, true};
    }

    QStringList m_args;
    qint64 m_target;
    double m_seconds;
    SizeTarget::Budget m_budget;
    QTemporaryDir m_dir; // the passes' files, gone with the plan
    bool m_twoPass = false;
    QString m_encoder;
    qint64 m_rate = 0;
    qint64 m_bytes = -1;
    int m_attempts = 1;
};

} // namespace

std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs)
{
    if (inputs.plan.goal.kind == JobGoal::Kind::Size) {
        const SizeTarget::Budget budget =
            SizeTarget::Plan({inputs.command.args, inputs.plan.goal.sizeBytes, inputs.seconds, inputs.probe});
        // A refused budget was the start's refusal: a plan made without that check runs the command.
        if (!budget.refused())
            return std::make_unique<SizePlan>(inputs, budget);
    }
    if (inputs.plan.goal.kind == JobGoal::Kind::Quality) {
        if (std::unique_ptr<StepPlan> quality = MakeQualityPlan(inputs))
            return quality;
    }
    return std::make_unique<CommandPlan>(inputs);
}
