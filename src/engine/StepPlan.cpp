#include "engine/StepPlan.h"

#include "ffmpeg/OutputCheck.h"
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
// its length set against the planned one. The check is the job's last step from the start, so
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
        step.arguments = ToolCommands::DecodeWhole(m_inputs.outputPath);
        step.weight = m_weight;
        return step;
    }

    StepVerdict checkEnded(const StepEnd &end)
    {
        m_measures.bytes = end.outputBytes;
        m_measures.plannedSeconds = end.seconds > 0 ? end.seconds : m_inputs.seconds;
        const std::optional<double> decoded = OutputCheck::DecodedSeconds(end.lastProgressLine);
        if (decoded)
            m_measures.seconds = *decoded;
        StepVerdict verdict;
        const OutputCheck::Verdict length = OutputCheck::JudgeLength(decoded, m_measures.plannedSeconds, m_inputs.probe.Ffps);
        if (length != OutputCheck::Verdict::Whole) {
            JobOutcome failed;
            failed.kind = JobOutcome::Kind::Failed;
            failed.failure = length == OutputCheck::Verdict::Short ? JobOutcome::Failure::ShortOutput
                                                                   : JobOutcome::Failure::Undecodable;
            addMeasures(failed);
            verdict.failed = failed;
            return verdict;
        }
        if (m_measures.plannedSeconds > 0)
            //: A note in the job's log once its output was decoded whole; %1 and %2 are seconds
            verdict.notes << QCoreApplication::translate("StepPlan", "The output decodes whole: %1 s long, %2 s were planned.")
                                 .arg(m_measures.seconds, 0, 'f', 1)
                                 .arg(m_measures.plannedSeconds, 0, 'f', 1);
        else
            //: A note in the job's log once its output was decoded whole; %1 is seconds
            verdict.notes << QCoreApplication::translate("StepPlan", "The output decodes whole: %1 s long.")
                                 .arg(m_measures.seconds, 0, 'f', 1);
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
    // An output that is no file (standard output) has nothing to check.
    if (!inputs.checkOutput || inputs.outputPath.isEmpty())
        return plan;
    return std::make_unique<CheckedPlan>(std::move(plan), inputs);
}

std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs)
{
    return WithOutputCheck(std::make_unique<CommandPlan>(inputs), inputs);
}
