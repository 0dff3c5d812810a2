#include "engine/StepPlan.h"

#include "ffmpeg/OutputCheck.h"
#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/ToolCommands.h"

#include <QCoreApplication>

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

// Another plan, and once it has no step left, the check of the output it wrote: decoded whole,
// its length set against the planned one (and with a goal of quality, its SSIM against the input
// measured in the same run). The check is the job's last step from the start, so
// that the progress counts it in; whatever the other plan makes of the steps to come, the check
// stays after them.
class CheckedPlan : public StepPlan
{
public:
    CheckedPlan(std::unique_ptr<StepPlan> inner, const StepPlanInputs &inputs)
        : m_inner(std::move(inner)), m_inputs(inputs)
    {
    }

    std::vector<JobStep> steps() override
    {
        std::vector<JobStep> steps = m_inner->steps();
        if (steps.empty())
            steps = CommandPlan(m_inputs).steps();
        // The check comes last: the run that writes the output must say so, or it would be taken
        // for the output's.
        markOutput(steps);
        double weight = 0;
        for (const JobStep &step : steps)
            weight += qMax(0.0, step.weight);
        // Decoding takes a fraction of what encoding takes.
        m_weight = weight > 0 ? weight / 10 : 0.1;
        m_checkIndex = qsizetype(steps.size());
        steps.push_back(checkStep());
        return steps;
    }

    StepVerdict stepEnded(const StepEnd &end) override
    {
        if (end.index == m_checkIndex)
            return checkEnded(end);
        StepVerdict verdict = m_inner->stepEnded(end);
        if (verdict.replaceRest) {
            m_checkIndex = end.index + 1 + qsizetype(verdict.rest.size());
            verdict.rest.push_back(checkStep());
        }
        return verdict;
    }

    void addMeasures(JobOutcome &outcome) const override
    {
        m_inner->addMeasures(outcome);
        if (m_measures.bytes >= 0)
            outcome.measures.bytes = m_measures.bytes;
        if (m_measures.plannedSeconds >= 0)
            outcome.measures.plannedSeconds = m_measures.plannedSeconds;
        if (m_measures.seconds >= 0)
            outcome.measures.seconds = m_measures.seconds;
        if (m_measures.ssim)
            outcome.measures.ssim = m_measures.ssim;
    }

private:
    static void markOutput(std::vector<JobStep> &steps)
    {
        for (const JobStep &step : steps) {
            if (step.writesOutput)
                return;
        }
        steps.back().writesOutput = true;
    }

    JobStep checkStep()
    {
        JobStep step;
        step.kind = JobStep::Kind::Check;
        step.arguments = measuresQuality() ? qualityArguments() : ToolCommands::DecodeWhole(m_inputs.outputPath);
        step.weight = m_weight;
        return step;
    }

    // With a goal of quality the check's decode is also the whole output's measure against the
    // input's range: one run, as long as the shorter of the two.
    bool measuresQuality() const { return m_inputs.plan.goal.kind == JobGoal::Kind::Quality; }

    QStringList qualityArguments() const
    {
        QualityMeasure::Request request;
        request.program = ToolCommands::FfmpegInTools();
        request.reference = m_inputs.inputPath;
        request.distorted = m_inputs.outputPath;
        if (m_inputs.plan.range.isOn()) {
            request.begin = m_inputs.plan.range.begin().seconds;
            request.seconds = m_inputs.seconds;
        }
        QStringList args = QualityMeasure::Arguments(request);
        // The log has the conversion's banner already.
        args.insert(1, QStringLiteral("-hide_banner"));
        return args;
    }

    StepVerdict checkEnded(const StepEnd &end)
    {
        m_measures.bytes = end.outputBytes;
        m_measures.plannedSeconds = end.seconds > 0 ? end.seconds : m_inputs.seconds;
        const std::optional<double> decoded = OutputCheck::DecodedSeconds(end.lastProgressLine);
        if (decoded)
            m_measures.seconds = *decoded;
        if (measuresQuality())
            m_measures.ssim = QualityMeasure::ReadScore(end.lastLines, QualityMeasure::Metric::Ssim);
        StepVerdict verdict;
        // Without the check asked for, a quality goal's output is measured, not judged.
        const OutputCheck::Verdict length = m_inputs.checkOutput
                                                ? OutputCheck::JudgeLength(decoded, m_measures.plannedSeconds, m_inputs.probe.Ffps)
                                                : OutputCheck::Verdict::Whole;
        if (length != OutputCheck::Verdict::Whole) {
            JobOutcome failed;
            failed.kind = JobOutcome::Kind::Failed;
            failed.failure = length == OutputCheck::Verdict::Short ? JobOutcome::Failure::ShortOutput
                                                                   : JobOutcome::Failure::Undecodable;
            addMeasures(failed);
            verdict.failed = failed;
            return verdict;
        }
        // Only measured, without the check asked for.
        if (m_inputs.checkOutput && m_measures.plannedSeconds > 0)
            //: A note in the job's log once its output was decoded whole; %1 and %2 are seconds
            verdict.notes << QCoreApplication::translate("StepPlan", "The output decodes whole: %1 s long, %2 s were planned.")
                                 .arg(m_measures.seconds, 0, 'f', 1)
                                 .arg(m_measures.plannedSeconds, 0, 'f', 1);
        else if (m_inputs.checkOutput)
            //: A note in the job's log once its output was decoded whole; %1 is seconds
            verdict.notes << QCoreApplication::translate("StepPlan", "The output decodes whole: %1 s long.")
                                 .arg(m_measures.seconds, 0, 'f', 1);
        if (m_measures.ssim)
            //: A note in the job's log once its output was measured against its input; %1 is an SSIM (0..1)
            verdict.notes << QCoreApplication::translate("StepPlan", "The whole output's SSIM against the input: %1.")
                                 .arg(*m_measures.ssim, 0, 'f', 4);
        return verdict;
    }

    std::unique_ptr<StepPlan> m_inner;
    StepPlanInputs m_inputs;
    double m_weight = 0.1;
    qsizetype m_checkIndex = -1;
    JobOutcome::Measures m_measures;
};

} // namespace

std::unique_ptr<StepPlan> WithOutputCheck(std::unique_ptr<StepPlan> plan, const StepPlanInputs &inputs)
{
    // An output that is no file (standard output) has nothing to check. A quality goal's is
    // measured whole in any case.
    if (!(inputs.checkOutput || inputs.plan.goal.kind == JobGoal::Kind::Quality) || inputs.outputPath.isEmpty())
        return plan;
    return std::make_unique<CheckedPlan>(std::move(plan), inputs);
}

std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs)
{
    return WithOutputCheck(std::make_unique<CommandPlan>(inputs), inputs);
}
