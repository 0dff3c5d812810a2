/*
 * Encodes a short stretch of a job by the job's own command, predicts the whole from it and, where
 * there is a picture, compares the sample with the input. start() prepares the steps and asks for
 * a slot; begin() then runs them one at a time, with stepEnded() either starting the next through
 * runStep() or closing with end(). The step list, the current index and the state are shared by
 * these callbacks. start() and the destructor both go through clear(), which drops any earlier
 * run.
 */
#include "engine/SamplePreview.h"

#include "core/File_Unit.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"
#include "engine/ConversionJob.h"
#include "ffmpeg/FailureReason.h"
#include "ffmpeg/OutputTarget.h"
#include "ffmpeg/ProbeParser.h"
#include "ffmpeg/ToolCommands.h"
#include "process/PlayerEnvironment.h"

#include <QDir>

#include <utility>

namespace {

// The measure decodes both pictures without encoding: a small share of the preview's time.
constexpr double kMeasureWeight = 0.25;
// What is kept of a run's output for its end to read.
constexpr qsizetype kTailChars = 16 * 1024;

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

// An unknown codec ("?") and cover art count as no picture; start() then leaves the measuring run
// out.
bool hasPicture(const ProbeInfo &probe)
{
    const QString &video = probe.FReadableVideoCodec;
    return !video.isEmpty() && video != QLatin1String("?") && !IsCoverArt(probe);
}

} // namespace

SamplePreview::SamplePreview(RunBudget *runs, QObject *parent) : QObject(parent), m_runs(runs) {}

// The runner's callbacks hold a bare `this`, so the run is stopped before the members go.
SamplePreview::~SamplePreview()
{
    clear();
}

// Plans the job twice: as it stands, to judge it and learn its length, then with the range cut to
// the chosen span. `span` is written on success alone; `refusal`, when given, is written either
// way.
std::optional<StepPlanInputs> SamplePreview::SampleInputs(const ConversionJob &job, const QString &sampleFolder,
                                                          SampleEstimate::Span *span, Refusal *refusal)
{
    auto refuse = [refusal](Refusal why) {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    const JobPlan &plan = job.plan();
    if (String_Unit::TrimSpaces(plan.presetCommand).isEmpty())
        return refuse(Refusal::NoPreset);
    if (!job.inputRefusal().isEmpty())
        return refuse(Refusal::BadInput);
    const ConversionCommand whole = job.plannedCommand(plan);
    // A sample is one file: an output that is a pattern, a protocol or a device has no kind of
    // file it could take (standard output's media goes into the sample, with the command's -f).
    if (whole.args.size() < 2 || whole.outputFilename.isEmpty()
        || (!OutputTarget::IsPlainFile(whole.args.constLast()) && !OutputTarget::IsStandardOutput(whole.args.constLast())))
        return refuse(Refusal::NoOutput);
    // What the job's start would refuse, the sample refuses too: it is to show what the start gives.
    if (plan.goal.isOn() && !job.goalRefusal(plan).isEmpty())
        return refuse(Refusal::GoalUnfit);
    const ProbeInfo &probe = job.probe();
    const double inputSeconds = probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration;
    const double begin = plan.range.isOn() ? plan.range.begin().seconds : 0;
    // Without a range the whole input, fraction included.
    const double length = plan.range.isOn() ? whole.outputDuration : inputSeconds;
    // The begin is checked when the input's length is known: 60 seconds into a 60-second input is
    // refused, while with an unknown length (0) a range of positive length passes.
    if (length <= 0 || (inputSeconds > 0 && begin >= inputSeconds))
        return refuse(Refusal::NothingToSample);

    const SampleEstimate::Span chosen = SampleEstimate::ChooseSpan(begin, length);
    JobPlan samplePlan = plan;
    const double end = chosen.start + chosen.seconds;
    samplePlan.range = TimeRange(RangeTime{secondsText(chosen.start), chosen.start}, RangeTime{secondsText(end), end});
    samplePlan.goal = SampleEstimate::SampleGoal(plan.goal, chosen.seconds, length);

    StepPlanInputs inputs;
    inputs.command = job.plannedCommand(samplePlan);
    const QString sampleFile = QDir(sampleFolder).filePath(SampleEstimate::SampleFileName(whole.outputFilename));
    inputs.command.args = SampleEstimate::SampleArguments(inputs.command.args, sampleFile);
    inputs.command.outputFilename = sampleFile;
    // The text is rebuilt from the changed arguments, so that both name the sample file.
    inputs.command.text = String_Unit::JoinCommand(inputs.command.args);
    inputs.plan = samplePlan;
    inputs.probe = probe;
    inputs.inputPath = job.inputPath();
    inputs.outputPath = sampleFile;
    inputs.seconds = chosen.seconds;
    inputs.checkOutput = false;
    if (span)
        *span = chosen;
    if (refusal)
        *refusal = Refusal::None;
    return inputs;
}

SamplePreview::Refusal SamplePreview::start(const ConversionJob &job, bool atOnce, bool lowPriority)
{
    clear();
    // Local until the inputs are accepted: a refusal removes the folder on return and leaves the
    // preview idle.
    auto dir = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("harvolt-sample-XXXXXX")));
    Refusal refusal = Refusal::None;
    const std::optional<StepPlanInputs> inputs = dir->isValid() ? SampleInputs(job, dir->path(), &m_span, &refusal)
                                                                : std::nullopt;
    // An invalid folder leaves the refusal at None, which would read as a start; it is told as
    // NoOutput.
    if (!inputs)
        return refusal == Refusal::None ? Refusal::NoOutput : refusal;
    m_dir = std::move(dir);
    m_lowPriority = lowPriority;
    m_sampleFile = inputs->outputPath;
    m_inputPath = inputs->inputPath;
    m_measures = hasPicture(inputs->probe);
    m_goalValue = inputs->plan.goal.kind == JobGoal::Kind::Quality ? inputs->plan.goal.foundValue : std::nullopt;
    const ProbeInfo &probe = job.probe();
    // The length of the whole job, not of the sample: the prediction scales up to it.
    m_wholeSeconds = job.plan().range.isOn() ? job.plannedCommand(job.plan()).outputDuration
                                             : (probe.exactDuration > 0 ? probe.exactDuration : probe.FInputDuration);
    m_plan = m_planMaker ? m_planMaker(*inputs) : MakeStepPlan(*inputs);
    m_steps = m_plan ? m_plan->steps() : std::vector<JobStep>();
    // Without a plan, or with one that has no steps, the sample's command is the single step.
    if (m_steps.empty())
        m_steps = {JobStep{JobStep::Kind::Sample, inputs->command.args, 1, true, m_sampleFile}};
    m_figures.span = m_span;
    m_figures.wholeSeconds = m_wholeSeconds;
    // Set before the slot is asked for: wait() may call back at once, and begin() then moves the
    // state on to Running, which the check after it relies on.
    m_state = State::Waiting;
    if (!m_runs) {
        begin(RunBudget::Slot());
    } else if (atOnce) {
        begin(m_runs->overdraw(RunBudget::Kind::Conversion));
    } else {
        // The budget may call back after the preview is gone; the guarded pointer is tested before
        // any member is touched.
        QPointer<SamplePreview> self(this);
        const RunBudget::Ticket ticket = m_runs->wait(RunBudget::Kind::Conversion, [this, self](RunBudget::Slot slot) {
            if (!self)
                return;
            m_ticket = 0;
            begin(std::move(slot));
        });
        // Served inside the call: the ticket is spent already.
        if (m_state == State::Waiting)
            m_ticket = ticket;
    }
    return Refusal::None;
}

void SamplePreview::begin(RunBudget::Slot slot)
{
    m_slot = std::move(slot);
    m_state = State::Running;
    runStep(0);
}

// Also runs the measure, for which the index stays at the last step, already done.
void SamplePreview::runStep(qsizetype index)
{
    m_index = index;
    m_tail.clear();
    QStringList args = m_measuring ? SampleEstimate::MeasureArguments(m_sampleFile, m_inputPath, m_span)
                                   : m_steps[size_t(index)].arguments;
    // The measure runs the ffmpeg the sample was encoded with.
    if (m_measuring && !m_steps.empty() && !m_steps.front().arguments.isEmpty())
        args.first() = m_steps.front().arguments.constFirst();
    m_runner.reset(new TDOSThread);
    m_runner->Callback = [this](const QString &chunk) { stepChunk(chunk); };
    m_runner->OnEnd = [this](bool received) { stepEnded(received); };
    m_runner->Arguments = args;
    m_runner->Command = String_Unit::JoinCommand(args);
    m_runner->LowPriority = m_lowPriority;
    m_ran.append(args);
    m_clock.start();
    m_runner->Resume();
}

void SamplePreview::stepChunk(const QString &chunk)
{
    m_tail += chunk;
    // The tail may grow to twice its limit before it is cut to 16K characters, so that the front
    // is not moved at each chunk.
    if (m_tail.size() > 2 * kTailChars)
        m_tail.remove(0, m_tail.size() - kTailChars);
    const std::optional<double> time = SampleEstimate::ReadTime(chunk);
    if (!time)
        return;
    // With one step of weight 1 and a measure the total is 1.25: an encode half done shows 40
    // percent, its end 80, and a measure half done 90.
    double total = m_measures ? kMeasureWeight : 0;
    double before = 0;
    for (qsizetype i = 0; i < qsizetype(m_steps.size()); ++i) {
        const double weight = qMax(0.0, m_steps[size_t(i)].weight);
        if (i < m_index || (m_measuring && i == m_index))
            before += weight;
        total += weight;
    }
    if (total <= 0)
        return;
    double weight = m_measuring ? kMeasureWeight : qMax(0.0, m_steps[size_t(m_index)].weight);
    const double seconds = !m_measuring && m_steps[size_t(m_index)].seconds > 0 ? m_steps[size_t(m_index)].seconds
                                                                               : m_span.seconds;
    const double done = seconds > 0 ? qBound(0.0, *time / seconds, 1.0) : 0;
    // Held at 99 because end() tells the 100 itself, once the figures are ready.
    const int percent = qBound(0, int((before + done * weight) * 100 / total), 99);
    // Steps replaced by the plan change the total, so the computed share can fall back; the shown
    // one does not.
    if (percent > m_percent) {
        m_percent = percent;
        emit progressed(percent);
    }
}

// ffmpeg rewrites its progress line with carriage returns, so the text is split at both kinds of
// line end. The first line may be a fragment, where the tail was cut.
QStringList SamplePreview::tailLines() const
{
    QStringList lines;
    for (const QString &line : m_tail.split(u'\n')) {
        for (const QString &part : line.split(u'\r')) {
            if (!part.trimmed().isEmpty())
                lines.append(part);
        }
    }
    return lines;
}

// The flag is not used: success means a normal exit with code 0. Each good step is timed, put to
// the plan for its verdict, and followed by the next step, the prediction or the end.
void SamplePreview::stepEnded(bool)
{
    if (!m_runner)
        return;
    const bool exited = m_runner->endKind() == TDOSThread::EndKind::Exited && m_runner->exitCode() == 0;
    const double wall = double(m_clock.elapsed()) / 1000;
    const QStringList lines = tailLines();
    if (m_measuring) {
        // A sample without a picture has nothing to measure: the figures are whole without it.
        m_figures.ssim = exited ? SampleEstimate::ReadSsim(lines) : std::nullopt;
        end(State::Done);
        return;
    }
    if (!exited) {
        m_failureReason = PickFailureReason(lines, false, m_inputPath);
        end(State::Failed);
        return;
    }
    // This reference points into m_steps and must not be used once the list is resized or added to
    // below.
    const JobStep &step = m_steps[size_t(m_index)];
    const double stepSeconds = step.seconds > 0 ? step.seconds : m_span.seconds;
    // Recorded before the verdict, so each step that exited well counts in the prediction, tries
    // included.
    m_timings.append({stepSeconds, SampleEstimate::ReadSpeed(lines), wall});
    StepEnd ended;
    ended.index = m_index;
    ended.step = &step;
    ended.lastLines = lines.mid(qMax<qsizetype>(0, lines.size() - 40));
    ended.outputBytes = File_Unit::FileSizeOf(m_sampleFile);
    ended.fileBytes = step.file.isEmpty() ? -1 : File_Unit::FileSizeOf(step.file);
    StepVerdict verdict = m_plan ? m_plan->stepEnded(ended) : StepVerdict();
    // A sample above its share of a size still tells what the whole would be: that is its point.
    const bool overSize = verdict.failed && verdict.failed->failure == JobOutcome::Failure::OverSize
                          && File_Unit::FileSizeOf(m_sampleFile) > 0;
    // The blank verdict passes the failure branch, and with the later steps cut off the code goes
    // straight on to the prediction.
    if (overSize) {
        verdict = StepVerdict();
        m_steps.resize(size_t(m_index + 1));
    }
    if (verdict.failed) {
        m_failureReason = verdict.failed->reason;
        end(State::Failed);
        return;
    }
    if (verdict.replaceRest) {
        // Steps up to the current one stay, so the index and the weights already done remain
        // valid: at index 1 of 4, two new steps make the list 4 long again and index 2 runs next.
        m_steps.resize(size_t(m_index + 1));
        for (JobStep &next : verdict.rest)
            m_steps.push_back(std::move(next));
    }
    if (m_index + 1 < qsizetype(m_steps.size())) {
        runStep(m_index + 1);
        return;
    }
    const qint64 bytes = File_Unit::FileSizeOf(m_sampleFile);
    if (bytes <= 0) {
        // It exited well but wrote no sample: the command writes its output elsewhere.
        m_failureReason = PickFailureReason(lines, true, m_inputPath);
        end(State::Failed);
        return;
    }
    // Replaces all the figures, so the value and the score are filled in after it. A value found
    // by the plan takes precedence over one the goal already had.
    m_figures = SampleEstimate::Predict(m_span, bytes, m_wholeSeconds, m_timings);
    m_figures.value = m_goalValue;
    if (m_plan) {
        JobOutcome found;
        m_plan->addMeasures(found);
        if (found.measures.value)
            m_figures.value = found.measures.value;
        m_figures.ssim = found.measures.ssim;
    }
    if (m_measures) {
        // The slot is still held: the measure is one more ffmpeg run, and end() gives the place
        // back after it.
        m_measuring = true;
        runStep(m_index);
        return;
    }
    end(State::Done);
}

// The single way out of a run, whether done, failed or aborted. The runner and the slot are let go
// and the state is set before finished() is emitted, so that a listener sees the preview at rest
// and may start it again.
void SamplePreview::end(State state)
{
    m_runner.reset();
    m_slot.reset();
    m_measuring = false;
    m_state = state;
    if (state == State::Done && m_percent < 100) {
        m_percent = 100;
        emit progressed(100);
    }
    emit finished();
}

void SamplePreview::killRun()
{
    // A runner still going is closed before it is dropped; nothing is emitted here, that is left
    // to the caller.
    if (m_runner) {
        if (m_runner->running())
            m_runner->Close();
        m_runner.reset();
    }
}

// Unlike clear(), this tells listeners through finished() and leaves the folder and the step list
// until the next clear().
void SamplePreview::abort()
{
    if (!busy())
        return;
    killRun();
    if (m_ticket != 0 && m_runs)
        m_runs->cancel(std::exchange(m_ticket, 0));
    end(State::Aborted);
}

void SamplePreview::clear()
{
    // First, since the process may still be writing in the folder removed below.
    killRun();
    // A wait left in the budget would later begin a preview that has been cleared.
    if (m_ticket != 0 && m_runs)
        m_runs->cancel(m_ticket);
    m_ticket = 0;
    m_slot.reset();
    m_plan.reset();
    m_steps.clear();
    m_dir.reset();
    m_sampleFile.clear();
    m_measuring = false;
    m_timings.clear();
    m_state = State::Idle;
    m_percent = 0;
    m_figures = SampleEstimate::Figures();
    m_failureReason.clear();
    m_ran.clear();
}

void SamplePreview::play()
{
    const QString file = sampleFile();
    if (file.isEmpty())
        return;
    DOSThreadPtr player(new TDOSThread);
    // The player's output is taken and dropped.
    player->Callback = [](const QString &) {};
    player->Arguments = ToolCommands::Preview(file);
    player->Environment = PlayerEnvironment(QProcessEnvironment::systemEnvironment());
    // The bare pointer is fetched before the move empties `player`; m_players keeps the thread
    // alive after this call, and clear() does not touch it.
    TDOSThread *started = player.get();
    m_players.push_back(std::move(player));
    started->Resume();
}
