#include "engine/StepPlan.h"

#include "core/File_Unit.h"
#include "engine/QualityPlan.h"
#include "ffmpeg/OutputCheck.h"
#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/RateControl.h"
#include "ffmpeg/SizeTarget.h"
#include "ffmpeg/ToolCommands.h"
#include "process/Tools.h"

#include <QCoreApplication>
#include <QFileInfo>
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

// The ffmpeg the probe's banner told of, when the command runs that same ffmpeg; else not known.
FfmpegVersion commandFfmpeg(const StepPlanInputs &inputs)
{
    if (!inputs.probe.ffmpeg.known() || inputs.command.args.isEmpty())
        return {};
    const QString probed = Tools::ResolveProgram(ToolCommands::FfmpegInTools());
    const QString runs = Tools::ResolveProgram(inputs.command.args.constFirst());
    if (probed.isEmpty() || runs.isEmpty())
        return {};
    const QString probedFile = QFileInfo(probed).canonicalFilePath();
    return probedFile == QFileInfo(runs).canonicalFilePath() ? inputs.probe.ffmpeg : FfmpegVersion{};
}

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
        : m_args(inputs.command.args), m_target(inputs.plan.goal.sizeBytes), m_seconds(inputs.seconds), m_budget(budget),
          m_ffmpeg(commandFfmpeg(inputs))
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
                                    RateControl::WithVideoBitrate(m_args, m_rate, 1, passPrefix(), m_ffmpeg), kFirstPassWeight, false});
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
                                              : RateControl::WithVideoBitrate(m_args, rate, m_twoPass ? 2 : 0, passPrefix(), m_ffmpeg);
        if (again)
            args = RateControl::WithOverwrite(args);
        return JobStep{JobStep::Kind::Conversion, args, 1, true};
    }

    QStringList m_args;
    qint64 m_target;
    double m_seconds;
    SizeTarget::Budget m_budget;
    FfmpegVersion m_ffmpeg; // which frame timing option the passes take
    QTemporaryDir m_dir; // the passes' files, gone with the plan
    bool m_twoPass = false;
    QString m_encoder;
    qint64 m_rate = 0;
    qint64 m_bytes = -1;
    int m_attempts = 1;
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

    // The search's, when the inner plan has one: the check adds none.
    std::optional<QualitySearch::Figures> searchFigures() const override { return m_inner->searchFigures(); }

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
        // The ffmpeg that wrote the output reads it back, under the name the log shows for it.
        if (!m_inputs.command.args.isEmpty())
            step.arguments.first() = m_inputs.command.args.constFirst();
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
    // An output that is no file (standard output) has nothing to check.
    if (!inputs.checkOutput || inputs.outputPath.isEmpty())
        return plan;
    return std::make_unique<CheckedPlan>(std::move(plan), inputs);
}

namespace {

// The goal's plan, before any check.
std::unique_ptr<StepPlan> goalPlan(const StepPlanInputs &inputs)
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

} // namespace

std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs)
{
    return WithOutputCheck(goalPlan(inputs), inputs);
}
