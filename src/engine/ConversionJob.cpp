#include "engine/ConversionJob.h"

#include "ffmpeg/CommandBuilder.h"
#include "ffmpeg/NumberFormat.h"
#include "engine/EncoderCatalog.h"
#include "engine/HardwareEncoderTrials.h"
#include "ffmpeg/HardwareEncoders.h"
#include "ffmpeg/OutputTarget.h"
#include "ffmpeg/PlayStatus.h"
#include "ffmpeg/RunLines.h"
#include "ffmpeg/ToolCommands.h"
#include "core/File_Unit.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"
#include "process/PlayerEnvironment.h"
#include "process/Process_Unit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <sys/stat.h>

ConversionJob::ConversionJob(const QString &inputPath, JobContext *context, QObject *parent)
    : QObject(parent), m_context(context), m_inputPath(inputPath)
{
    m_progress.FTimeElapsed = 0;
    m_updateTimer = new QTimer(this);
    m_updateTimer->setInterval(1000);
    connect(m_updateTimer, &QTimer::timeout, this, &ConversionJob::tick);

    // The path is kept as given and always travels as one argument.
    m_inputFileSize = File_Unit::FileSizeOf(m_inputPath);

    m_conversion.reset(new TDOSThread);
    m_conversion->Callback = [this](const QString &chunk) { conversionChunk(chunk); };
    m_conversion->OnEnd = [this](bool received) { conversionEnded(received); };

    m_probeFirst = m_context->probeFirst();
    if (m_probeFirst)
        m_probeTicket = m_context->probeQueue().enqueue([this] { startProbe(); });
    else
        QMetaObject::invokeMethod(this, &ConversionJob::lookedAt, Qt::QueuedConnection);
}

ConversionJob::~ConversionJob()
{
    dropPreparation();
    ProbeQueue &queue = m_context->probeQueue();
    // A probe nobody will read is killed: one that hangs (a FIFO, a stalled mount) would
    // otherwise run until the program ends.
    if (m_probeRunner && m_probeRunner->running())
        m_probeRunner->Close();
    if (m_probeHoldsPlace)
        queue.done();
    else
        queue.cancel(m_probeTicket);
    m_updateTimer->stop();
    if (m_conversion && m_conversion->running())
        m_conversion->Close();
}

QString ConversionJob::readableInputFileSize() const
{
    return File_Unit::BytesToReadableSize(qAbs(m_inputFileSize));
}

void ConversionJob::setState(JobState state, bool tell)
{
    m_state = state;
    if (tell)
        emit stateChanged(state);
}

void ConversionJob::setQueued(bool queued)
{
    if (!queued)
        dropPreparation();
    if (queued && m_state == JobState::Waiting && !m_conversion->started())
        setState(JobState::Queued);
    else if (!queued && m_state == JobState::Queued)
        setState(JobState::Waiting);
}

void ConversionJob::note(const QString &text)
{
    QPointer<ConversionJob> self(this);
    emitOutput(QStringLiteral("--> ") + text);
    if (self)
        emit noted(text.trimmed());
}

void ConversionJob::tell(const QString &text, JobWarning kind)
{
    if (m_unattended)
        note(text);
    else
        emit warning(text, kind);
}

namespace {

// A FIFO, a socket or a device never ends like a file and may never answer at all.
QString kindRefusal(File_Unit::FileKind kind)
{
    switch (kind) {
    case File_Unit::FileKind::Fifo:
        return QCoreApplication::translate("ConversionJob", "This is a FIFO (named pipe), not a file: it cannot be converted.");
    case File_Unit::FileKind::Socket:
        return QCoreApplication::translate("ConversionJob", "This is a socket, not a file: it cannot be converted.");
    case File_Unit::FileKind::Device:
        return QCoreApplication::translate("ConversionJob", "This is a device, not a file: it cannot be converted.");
    default:
        break;
    }
    return QString();
}

} // namespace

void ConversionJob::lookedAt()
{
    const File_Unit::FileKind kind = File_Unit::KindOf(m_inputPath);
    m_inputRefusal = kindRefusal(kind);
    m_probeEnded = true;
    QPointer<ConversionJob> self(this);
    if (!m_inputRefusal.isEmpty())
        tell(m_inputRefusal, JobWarning::InputRefused);
    else if (kind == File_Unit::FileKind::Missing && File_Unit::IsMissing(m_inputPath))
        tell(tr("No such file or directory"), JobWarning::ProbeFailed);
    if (self)
        emit probed();
}

void ConversionJob::startProbe()
{
    m_probeHoldsPlace = true;
    const File_Unit::FileKind kind = File_Unit::KindOf(m_inputPath);
    m_inputRefusal = kindRefusal(kind);
    if (!m_inputRefusal.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { InfoOnEnd(false); }, Qt::QueuedConnection);
        return;
    }
    // ffmpeg would only say so: thousands of files gone (a restored list) cost no ffmpeg each.
    if (kind == File_Unit::FileKind::Missing && File_Unit::IsMissing(m_inputPath)) {
        m_missing = true;
        QMetaObject::invokeMethod(this, [this] { InfoOnEnd(false); }, Qt::QueuedConnection);
        return;
    }
    // A probe that takes long (a slow or stalled source) lets the next files be probed meanwhile;
    // one that never ends is given up: the file does not answer. One timer, stopped with the
    // probe: thousands of probes leave no timers behind for the event loop to sort through.
    const int slow = m_context->probeQueue().slowAfterMs();
    const int noAnswer = m_context->probeQueue().noAnswerAfterMs();
    watch(qMin(slow, noAnswer), [this, slow, noAnswer] {
        giveUpProbePlace();
        const auto giveUp = [this] {
            if (m_probeRunner && m_probeRunner->running()) {
                m_inputRefusal = noAnswerText();
                m_probeRunner->Close();
            }
        };
        if (noAnswer <= slow)
            giveUp();
        else
            watch(noAnswer - slow, giveUp);
    });
    m_probeRunner.reset(new TDOSThread);
    m_probeRunner->Callback = [this](const QString &chunk) { InfoCallback(chunk); };
    m_probeRunner->OnEnd = [this](bool received) { InfoOnEnd(received); };
    m_probeRunner->Arguments = ToolCommands::Probe(m_inputPath);
    m_probeRunner->LowPriority = m_context->lowPriority();
    // Read whole at its end: a probe's few lines wake nothing while ffmpeg writes them.
    m_probeRunner->OutputAtEnd = true;
    m_probeRunner->Resume();
}

void ConversionJob::giveUpProbePlace()
{
    if (m_probeHoldsPlace) {
        m_probeHoldsPlace = false;
        m_context->probeQueue().done();
    }
}

void ConversionJob::InfoCallback(const QString &chunk)
{
    m_probeOutput.append(chunk);
}

void ConversionJob::watch(int ms, std::function<void()> then)
{
    if (!m_watch) {
        m_watch = new QTimer(this);
        m_watch->setSingleShot(true);
    }
    m_watch->disconnect(this);
    connect(m_watch, &QTimer::timeout, this, std::move(then));
    m_watch->start(ms);
}

void ConversionJob::unwatch()
{
    delete std::exchange(m_watch, nullptr);
}

void ConversionJob::InfoOnEnd(bool)
{
    unwatch();
    m_probeEnded = true;
    giveUpProbePlace();
    QPointer<ConversionJob> self(this);
    if (!m_inputRefusal.isEmpty()) {
        m_probeOutput = QStringList();
        tell(m_inputRefusal, JobWarning::InputRefused);
        if (self)
            emit probed();
        return;
    }
    if (m_missing) {
        m_missing = false;
        m_probe.noSuchFile = true;
        tell(tr("No such file or directory"), JobWarning::ProbeFailed);
        if (self)
            emit probed();
        return;
    }
    // Chunks split lines anywhere: the text is read as the child wrote it.
    const ProbeInfo info = ParseProbe(m_probeOutput.join(QString()), m_probe);
    // Read once: a panel that stays idle does not keep it.
    m_probeOutput = QStringList();
    if (info.noOutput)
        //: The probe gave no output (the misspelling is the program's own)
        tell(tr("An Error occured"), JobWarning::ProbeFailed);
    if (!self)
        return;
    if (info.noSuchFile)
        tell(tr("No such file or directory"), JobWarning::ProbeFailed);
    if (!self)
        return;
    m_probe = info;
    emit probed();
}

std::optional<JobOutcome> ConversionJob::start(const Request &request)
{
    if ((m_state != JobState::Waiting && m_state != JobState::Queued) || m_conversion->started())
        return std::nullopt;
    // Prepared for another start: that one is not coming.
    if (m_ahead && !(m_ahead->plan == request))
        dropPreparation();
    std::optional<JobOutcome> refused = startChecked(request);
    if (refused)
        dropPreparation();
    return refused;
}

bool ConversionJob::prepare(const Request &request)
{
    if (m_ahead && m_ahead->plan == request)
        return true;
    dropPreparation();
    if (m_state != JobState::Queued || m_conversion->started() || !m_probeEnded || !m_inputRefusal.isEmpty())
        return false;
    if (request.range.isOn() && !rangeRefusal(request.range).isEmpty())
        return false;
    // Built as the start will build it, but no folder is made for it: a start that may never come
    // makes none.
    QString workDir;
    const ConversionCommand cmd = buildCommand(request, false, &workDir);
    if (cmd.args.isEmpty() || cmd.outputFilename.isEmpty() || !OutputTarget::IsPlainFile(cmd.args.constLast()))
        return false;
    const QString output = OutputTarget::Resolve(workDir, cmd.args.constLast());
    if (!QFileInfo(QFileInfo(output).absolutePath()).isDir())
        return false;
    // A missing encoder is left for the start to find: its check costs as much again.
    const QString identity = OutputTarget::Identity(output);
    if (m_context->outputClaimedBy(identity, this) || m_context->outputInUse(identity, this))
        return false;
    // As at the start: the lock first, then the look.
    if (!m_outputLock.tryLock(identity))
        return false;
    if (QFileInfo::exists(output) || !m_context->outputAhead(this, output, identity)) {
        m_outputLock.unlock();
        return false;
    }
    m_ahead = Ahead{request, output, identity};
    return true;
}

void ConversionJob::dropPreparation()
{
    if (!m_ahead)
        return;
    m_ahead.reset();
    m_context->outputNotStarting(this);
    if (!m_conversion->started())
        m_outputLock.unlock();
}

std::optional<JobOutcome> ConversionJob::startChecked(const Request &request)
{
    setPlan(request);
    if (std::optional<JobOutcome> refused = refuseInput(request))
        return refused;
    QString workDir;
    ConversionCommand cmd = buildCommand(request, true, &workDir);
    takeCommand(cmd, workDir);
    // No file is named "-": the media goes to whoever reads the program's standard output.
    const bool toStandardOutput = !cmd.args.isEmpty() && OutputTarget::IsStandardOutput(cmd.args.constLast());
    if (std::optional<JobOutcome> refused = refuseCommand(toStandardOutput))
        return refused;
    if (std::optional<JobOutcome> refused = refuseHardware(cmd))
        return refused;
    // The plan as set: with the value an earlier search found for it, if any.
    if (std::optional<JobOutcome> refused = refuseGoal(m_plan, cmd))
        return refused;
    m_replacing.clear();
    if (std::optional<JobOutcome> refused = claimOutput())
        return refused;
    // An existing output's rule may have sent the run to another name.
    if (m_outputIsFile && !cmd.args.isEmpty() && OutputTarget::Resolve(workDir, cmd.args.constLast()) != m_outputFilename) {
        cmd.args.last() = m_outputFilename;
        cmd.outputFilename = m_outputFilename;
        cmd.text = m_command;
    }
    m_outputSeen.reset();
    m_overwriteRefused = false;

    beginRun(request, cmd, toStandardOutput);
    return std::nullopt;
}

std::optional<JobOutcome> ConversionJob::refuseInput(const Request &request)
{
    if (!m_inputRefusal.isEmpty()) {
        m_startRefusal = m_inputRefusal;
        return refuse(JobOutcome::Cause::BadInput);
    }
    // Checked before ffmpeg runs: a range past the end exits 0 with an output that holds nothing.
    m_startRefusal = request.range.isOn() ? rangeRefusal(request.range) : QString();
    if (!m_startRefusal.isEmpty())
        return refuse(JobOutcome::Cause::BadRange);
    return std::nullopt;
}

void ConversionJob::takeCommand(const ConversionCommand &cmd, const QString &workDir)
{
    m_arguments = cmd.args;
    m_command = cmd.text;
    m_outputDuration = cmd.outputDuration;
    m_readableOutputDuration = cmd.readableOutputDuration;
    m_outputIsFile = !cmd.outputFilename.isEmpty() && OutputTarget::IsPlainFile(cmd.args.constLast());
    m_outputFilename = m_outputIsFile ? OutputTarget::Resolve(workDir, cmd.args.constLast()) : cmd.outputFilename;
}

std::optional<JobOutcome> ConversionJob::refuseCommand(bool toStandardOutput)
{
    if (toStandardOutput) {
        m_outputFilename.clear();
        if (!m_context->passesStandardOutput()) {
            //: A preset whose command ends in "-"
            m_startRefusal = tr("This command writes its output to standard output (\"-\"), which only the command line "
                                "can pass on, one file at a time.");
            return refuse(JobOutcome::Cause::StandardOutput);
        }
    }
    // Told first: unlike an existing output, this does not go away by itself. The listing runs in
    // the background; until it has come the check is skipped rather than waited for, and ffmpeg
    // reports a missing encoder in its own words.
    const EncoderCatalog *catalog = m_context->encoderCatalog();
    m_startRefusal = catalog ? catalog->missingEncoder(m_arguments) : QString();
    if (!m_startRefusal.isEmpty())
        return refuse(JobOutcome::Cause::MissingEncoder);
    return std::nullopt;
}

bool ConversionJob::whenTrialsDecided(const Request &request, QObject *receiver, std::function<void()> then)
{
    HardwareEncoderTrials *trials = m_context->hardwareTrials();
    if (!trials)
        return false;
    const ConversionCommand cmd = plannedCommand(request);
    const QStringList named = HardwareEncoders::Named(cmd.args);
    if (named.isEmpty())
        return false;
    return trials->whenDecided(cmd.args.constFirst(), named, receiver, std::move(then));
}

QString ConversionJob::hardwareUnavailableText(const QString &encoder, const QString &reason)
{
    if (reason.isEmpty())
        //: A start refused: a hardware encoder failed its trial; %1 is its name ("h264_vaapi")
        return tr("The hardware encoder '%1' does not work on this computer.").arg(encoder);
    //: A start refused: a hardware encoder failed its trial; %1 is its name ("h264_vaapi"), %2 what ffmpeg said
    return tr("The hardware encoder '%1' does not work on this computer: %2").arg(encoder, reason);
}

QString ConversionJob::fallbackText(const QString &encoder, const QString &twin, const QString &reason)
{
    if (reason.isEmpty())
        //: In a job's log; %1 is a hardware encoder ("h264_vaapi"), %2 the software one used instead ("libx264")
        return tr("The hardware encoder '%1' does not work on this computer: '%2' encodes instead.").arg(encoder, twin);
    //: In a job's log; %1 is a hardware encoder ("h264_vaapi"), %2 the software one used instead ("libx264"), %3 what ffmpeg said
    return tr("The hardware encoder '%1' does not work on this computer (%3): '%2' encodes instead.").arg(encoder, twin, reason);
}

std::optional<JobOutcome> ConversionJob::refuseHardware(ConversionCommand &cmd)
{
    HardwareEncoderTrials *trials = m_context->hardwareTrials();
    if (!trials || cmd.args.isEmpty())
        return std::nullopt;
    const QString program = cmd.args.constFirst();
    for (const QString &encoder : HardwareEncoders::Named(cmd.args)) {
        const HardwareEncoderTrials::Result tried = trials->result(program, encoder);
        if (tried.verdict == HardwareEncoderTrials::Verdict::Works)
            continue;
        // Not tried yet (whoever started the job did not wait): tried now, for the next start.
        if (!tried.decided())
            trials->request(program, {encoder});
        const QString reason = tried.decided() ? tried.reason
                                               //: Why a hardware encoder was not used: its trial has not ended
                                               : tr("it is still being tried, start again in a moment");
        QStringList available;
        if (const EncoderCatalog *catalog = m_context->encoderCatalog()) {
            if (const EncoderList *listed = catalog->listingOf(program))
                available = listed->video.names;
        }
        const QString twin = m_plan.softwareFallback && tried.decided() ? HardwareEncoders::SoftwareTwin(encoder, available)
                                                                        : QString();
        if (!twin.isEmpty()) {
            cmd.args = HardwareEncoders::WithSoftwareTwin(cmd.args, encoder, twin);
            cmd.text = String_Unit::JoinCommand(cmd.args);
            m_arguments = cmd.args;
            m_command = cmd.text;
            note(fallbackText(encoder, twin, reason));
            continue;
        }
        m_startRefusal = hardwareUnavailableText(encoder, reason);
        std::optional<JobOutcome> refused = refuse(JobOutcome::Cause::HardwareUnavailable);
        m_refusal.encoder = refused->encoder = encoder;
        m_refusal.toolReason = refused->toolReason = tried.reason;
        return refused;
    }
    return std::nullopt;
}

std::optional<JobOutcome> ConversionJob::claimOutput()
{
    // Another input's output is refused whatever becomes of it: two files never share one.
    const QString identity = m_outputIsFile ? OutputTarget::Identity(m_outputFilename) : QString();
    // Prepared for another output (the place outputs go has changed since): that one is let go.
    if (m_ahead && m_ahead->identity != identity)
        dropPreparation();
    if (m_outputIsFile) {
        if (const std::optional<JobContext::OutputClaimant> other = m_context->outputClaimedBy(identity, this)) {
            //: %1 is an output file's path, %2 the other input file's path
            m_startRefusal = tr("The output %1 is also the output of %2, converted in this run : this file would "
                                "overwrite it.").arg(m_outputFilename, other->namePath);
            const bool written = other->writing;
            std::optional<JobOutcome> refused = refuse(JobOutcome::Cause::OutputClaimed);
            // While the other still writes it, the file counts as there already, as it always has.
            m_refusal.outputBeingWritten = refused->outputBeingWritten = written;
            return refused;
        }
    }
    // Another job writing the same file, here or in another instance of the program, counts as
    // the file being there already. The lock comes before the look, so that no other instance
    // can make the file between the two.
    // Prepared for this very output, the job holds its lock already.
    const bool held = m_ahead && m_ahead->identity == identity && m_outputLock.isLocked();
    if (m_outputIsFile && !held && !m_context->outputInUse(identity, this))
        m_context->releaseAhead(identity, this);
    const bool taken = m_outputIsFile
                       && (m_context->outputInUse(identity, this) || (!held && !m_outputLock.tryLock(identity)));
    if (taken) {
        // Told to number, a file another run is making is as good as there: the next free name.
        if (m_context->existingOutput(this, m_outputFilename).action == ExistingOutputAnswer::Action::AddNumber)
            return takeNumberedOutput();
        return refuse(JobOutcome::Cause::OutputInUse);
    }
    if (!m_outputFilename.isEmpty() && QFileInfo::exists(m_outputFilename)) {
        // Made since it was prepared for: the entry noted ahead would answer for a file it never
        // saw. The lock stays, as the start has it.
        if (m_ahead) {
            m_ahead.reset();
            m_context->outputNotStarting(this);
        }
        if (std::optional<JobOutcome> existing = existingOutput()) {
            m_outputLock.unlock();
            return existing;
        }
    }
    return std::nullopt;
}

void ConversionJob::beginRun(const Request &request, const ConversionCommand &cmd, bool toStandardOutput)
{
    m_refusal = JobOutcome();
    m_outcome = JobOutcome();
    m_stepPlan.reset();
    if (m_planner) {
        m_steps = m_planner(cmd);
    } else {
        StepPlanInputs inputs;
        inputs.command = cmd;
        // The start's request as the job keeps it: with a value an earlier search found for it.
        inputs.plan = m_plan;
        inputs.probe = m_probe;
        inputs.inputPath = m_inputPath;
        inputs.outputPath = m_outputIsFile ? m_outputFilename : QString();
        inputs.seconds = m_outputDuration;
        inputs.checkOutput = m_context->checkOutputs();
        m_stepPlan = m_planMaker ? m_planMaker(inputs) : MakeStepPlan(inputs);
        m_steps = m_stepPlan ? m_stepPlan->steps() : std::vector<JobStep>();
    }
    if (m_steps.empty())
        m_steps = {JobStep{JobStep::Kind::Conversion, m_arguments, 1, true}};
    m_stepIndex = 0;
    // A run without a search after one with: its figures are no more.
    if (m_search && !(m_stepPlan && m_stepPlan->searchFigures()))
        emit searched(QualitySearch::Figures());
    m_search.reset();
    for (const std::function<void()> &act : searchTells())
        act();
    m_toStandardOutput = toStandardOutput;
    note(String_Unit::JoinCommand(m_steps.front().arguments) + QLatin1Char('\n'));
    if (m_outputIsFile) {
        if (const QString unnoted = m_context->outputStarting(this); !unnoted.isEmpty())
            //: %1 is the system's reason
            note(QCoreApplication::translate("BatchRunner", "The output could not be noted as being written (%1) : were this run cut off, "
                                    "its incomplete output would look finished").arg(unnoted));
    }
    // Whatever was prepared is the run's now.
    m_ahead.reset();
    m_rangeRun = request.range.isOn();
    if (!m_probeFirst) {
        // What the probe would have waited for: an input that never answers holds no place for ever.
        watch(m_context->probeQueue().noAnswerAfterMs(), [this] {
            if (!m_headerRead && !m_paused && m_state == JobState::Converting && m_conversion->running())
                noAnswer();
        });
    }
    startStep(0);
    m_updateTimer->start();
    setState(JobState::Converting);
}

void ConversionJob::startStep(qsizetype index)
{
    m_stepIndex = index;
    if (index > 0) {
        m_stepFirstLine = m_output.lineCount();
        m_conversion.reset(new TDOSThread);
        m_conversion->Callback = [this](const QString &chunk) { conversionChunk(chunk); };
        m_conversion->OnEnd = [this](bool received) { conversionEnded(received); };
        // What the last step said is not this one's, and the job's progress goes on from where
        // the last step's part ends.
        m_recent.clear();
        m_progress.FProgression = stepShare(index).first;
    }
    const JobStep &step = m_steps[size_t(index)];
    m_conversion->Arguments = step.arguments;
    m_conversion->Command = String_Unit::JoinCommand(step.arguments);
    m_conversion->LowPriority = m_context->lowPriority();
    // Only the run that writes the output has any to pass on.
    m_conversion->ForwardStandardOutput = m_toStandardOutput && index == outputStep();
    m_conversion->Resume();
}

std::pair<double, double> ConversionJob::stepShare(qsizetype index) const
{
    if (m_steps.size() < 2)
        return {0.0, 1.0};
    double before = 0;
    double total = 0;
    for (qsizetype i = 0; i < qsizetype(m_steps.size()); ++i) {
        const double weight = qMax(0.0, m_steps[size_t(i)].weight);
        if (i < index)
            before += weight;
        total += weight;
    }
    if (total <= 0)
        return {100.0 * double(index) / double(m_steps.size()), 1.0 / double(m_steps.size())};
    return {before * 100 / total, qMax(0.0, m_steps[size_t(index)].weight) / total};
}

ConversionCommand ConversionJob::buildCommand(const Request &request, bool makeFolder, QString *workDir) const
{
    CommandRequest req;
    req.plan = request;
    req.inputPath = m_inputPath;
    req.namePath = m_namePath;
    req.inputDuration = m_probe.FInputDuration;
    req.readableInputDuration = m_probe.FReadableInputDuration;
    req.exactInputDuration = m_probe.exactDuration;
    req.workDir = QDir::homePath();
    *workDir = req.workDir;
    const OutputTarget::Place place = m_ownPlace ? *m_ownPlace : m_context->outputPlace();
    if (!place.folder.isEmpty()) {
        req.outputFolder = OutputTarget::FolderFor(namePath(), m_sourceRoot, place);
        // Made as needed; where it cannot be, ffmpeg says why in its own words.
        if (makeFolder)
            QDir().mkpath(req.outputFolder);
    }
    return BuildConversionCommand(req);
}

QString ConversionJob::plannedOutput(const Request &request) const
{
    QString workDir;
    const ConversionCommand cmd = buildCommand(request, false, &workDir);
    if (cmd.outputFilename.isEmpty() || !OutputTarget::IsPlainFile(cmd.args.constLast()))
        return QString();
    return OutputTarget::Resolve(workDir, cmd.args.constLast());
}

ConversionCommand ConversionJob::plannedCommand(const Request &request) const
{
    QString workDir;
    return buildCommand(request, false, &workDir);
}

void ConversionJob::setPlan(const Request &plan)
{
    const Request next = WithFoundValueKept(m_plan, plan);
    if (next == m_plan)
        return;
    m_plan = next;
    emit planChanged();
}

void ConversionJob::restoreEnded(const JobOutcome &outcome)
{
    if (m_state != JobState::Waiting || m_conversion->started())
        return;
    m_outcome = outcome;
    m_outcome.inputPath = m_inputPath;
    m_outputFilename = outcome.outputPath;
    m_outputIsFile = !m_outputFilename.isEmpty();
    m_failureReason = outcome.kind == JobOutcome::Kind::Failed ? outcome.reason : QString();
    setState(outcome.kind == JobOutcome::Kind::Converted ? JobState::Terminated : JobState::Failed);
}

std::optional<JobOutcome> ConversionJob::refuse(JobOutcome::Cause cause)
{
    m_refusal = JobOutcome();
    m_refusal.kind = JobOutcome::Kind::Refused;
    m_refusal.cause = cause;
    m_refusal.reason = m_startRefusal;
    m_refusal.inputPath = m_inputPath;
    m_refusal.outputPath = m_outputFilename;
    const JobOutcome refused = m_refusal;
    setQueued(false);
    return refused;
}

std::optional<JobOutcome> ConversionJob::existingOutput()
{
    // Asked under the output's lock: no other instance starts on the file or judges it meanwhile.
    const ExistingOutputAnswer answer = m_outputIsFile ? m_context->existingOutput(this, m_outputFilename)
                                                       : ExistingOutputAnswer{};
    switch (answer.action) {
    case ExistingOutputAnswer::Action::Replace:
        if (!QFile::remove(m_outputFilename)) {
            //: The output file's path follows
            m_startRefusal = QCoreApplication::translate("BatchRunner", "Incomplete output file of an interrupted run could not be removed : ")
                             + m_outputFilename;
            return refuse(JobOutcome::Cause::OutputUnfinished);
        }
        //: The output file's path follows
        note(QCoreApplication::translate("BatchRunner", "Incomplete output file of an interrupted run removed : ") + m_outputFilename);
        return std::nullopt;
    case ExistingOutputAnswer::Action::AddNumber: return takeNumberedOutput();
    case ExistingOutputAnswer::Action::ReplaceWhenDone: return writeBeside();
    case ExistingOutputAnswer::Action::CountAsConverted:
        m_refusal = JobOutcome();
        m_startRefusal.clear();
        m_outcome = JobOutcome();
        m_outcome.kind = JobOutcome::Kind::Converted;
        m_outcome.alreadyConverted = true;
        m_outcome.inputPath = m_inputPath;
        m_outcome.outputPath = m_outputFilename;
        setState(JobState::Terminated);
        return m_outcome;
    case ExistingOutputAnswer::Action::Refuse:
        break;
    }
    m_startRefusal = answer.reason;
    switch (answer.cause) {
    case JobOutcome::Cause::OutputClaimed:
    case JobOutcome::Cause::OutputUnfinished: return refuse(answer.cause);
    default: break;
    }
    return refuse(JobOutcome::Cause::OutputExists);
}

void ConversionJob::retarget(const QString &output)
{
    m_outputFilename = output;
    m_arguments.last() = output;
    m_command = String_Unit::JoinCommand(m_arguments);
}

std::optional<JobOutcome> ConversionJob::takeNumberedOutput()
{
    const QString wanted = m_outputFilename;
    // Each name is locked before it is looked at, as the output itself was: two instances racing
    // for the same numbers never both take one, and the one that has it keeps it locked until
    // its ffmpeg has made the file.
    const QString candidate = FirstFreeNumbered(wanted, [this](const QString &name) {
        const QString identity = OutputTarget::Identity(name);
        if (m_context->outputClaimedBy(identity, this) || m_context->outputInUse(identity, this))
            return true;
        if (!m_outputLock.tryLock(identity))
            return true;
        return File_Unit::IdOf(name).has_value() || QFileInfo(name).isSymLink();
    });
    if (candidate.isEmpty()) {
        //: Why a start was refused; %1 is an output file's path
        m_startRefusal = tr("No free numbered name was found beside %1.").arg(wanted);
        return refuse(JobOutcome::Cause::OutputExists);
    }
    retarget(candidate);
    //: A note in the job's log; %1 is the output file that is there, %2 the one written instead
    note(tr("The output %1 exists : this run writes %2").arg(wanted, candidate));
    return std::nullopt;
}

std::optional<JobOutcome> ConversionJob::writeBeside()
{
    const QString old = m_outputFilename;
    const QString beside = ReplacementOutput(old);
    // The output's lock is held: what is there under that name was left by a run that ended.
    if (File_Unit::IdOf(beside) || QFileInfo(beside).isSymLink()) {
        const ExistingOutputAnswer left = m_context->existingOutput(this, beside);
        if (left.action != ExistingOutputAnswer::Action::Replace || !QFile::remove(beside)) {
            //: Why a start was refused; %1 is a file's path
            m_startRefusal = tr("The file %1, in the way of the replacement, is not this program's to remove.").arg(beside);
            return refuse(JobOutcome::Cause::OutputUnfinished);
        }
        //: The output file's path follows
        note(QCoreApplication::translate("BatchRunner", "Incomplete output file of an interrupted run removed : ") + beside);
    }
    m_replacing = old;
    retarget(beside);
    //: A note in the job's log; %1 is the output file that is there, %2 the file written meanwhile
    note(tr("The output %1 exists : it is replaced once this run has finished, written meanwhile as %2").arg(old, beside));
    return std::nullopt;
}

bool ConversionJob::putInPlace(QString *error)
{
    // One step: whoever looks finds the old file or the new one, never neither.
    if (::rename(QFile::encodeName(m_outputFilename).constData(), QFile::encodeName(m_replacing).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_outputFilename = std::exchange(m_replacing, QString());
    m_arguments.last() = m_outputFilename;
    return true;
}

bool ConversionJob::canRunAgain() const
{
    return (m_state == JobState::Failed || m_state == JobState::Aborted) && !writingOutput()
           && !m_outputLock.isLocked();
}

bool ConversionJob::again()
{
    if (!canRunAgain())
        return false;
    unwatch();
    m_updateTimer->stop();
    m_conversion.reset(new TDOSThread);
    m_conversion->Callback = [this](const QString &chunk) { conversionChunk(chunk); };
    m_conversion->OnEnd = [this](bool received) { conversionEnded(received); };
    m_outcome = JobOutcome();
    m_refusal = JobOutcome();
    m_failureReason.clear();
    m_startRefusal.clear();
    m_replacing.clear();
    m_outputSeen.reset();
    m_overwriteRefused = false;
    m_progress = ProgressState();
    m_steps.clear();
    m_stepIndex = 0;
    m_recent.clear();
    //: A line in the job's log between an ended run and the next one
    note(tr("---------- Converted again ----------"));
    setState(JobState::Waiting);
    return true;
}

QString ConversionJob::rangeRefusal(const TimeRange &range) const
{
    const double begin = range.begin().seconds;
    const double whole = m_probe.exactDuration > 0 ? m_probe.exactDuration : m_probe.FInputDuration;
    if (whole > 0 && begin >= whole)
        //: %1 and %2 are times (hh:mm:ss.fff)
        return tr("The range starts at %1, at or after the end of the file (%2).")
            .arg(Time_Unit::SecondsToClockTime(begin), Time_Unit::SecondsToClockTime(whole));
    const double end = range.endIn(m_probe.FInputDuration, whole).seconds;
    if (end <= begin)
        //: %1 and %2 are times (hh:mm:ss.fff)
        return tr("The range ends at %1, not after its beginning at %2.")
            .arg(Time_Unit::SecondsToClockTime(end), Time_Unit::SecondsToClockTime(begin));
    return QString();
}

void ConversionJob::observeOutput()
{
    if (m_outputSeen || !m_outputIsFile || !m_conversion->started())
        return;
    m_outputSeen = File_Unit::IdOf(m_outputFilename);
    if (m_outputSeen)
        emit outputSeen();
}

ConversionJob::Removal ConversionJob::removeOwnOutput()
{
    const std::optional<FileId> now = m_outputIsFile ? File_Unit::IdOf(m_outputFilename) : std::nullopt;
    if (!now)
        return Removal::NothingThere;
    if (m_overwriteRefused || !m_outputSeen || *m_outputSeen != *now)
        return Removal::NotOwn;
    return QFile::remove(m_outputFilename) ? Removal::Removed : Removal::CouldNotRemove;
}

QString ConversionJob::removalNote(Removal removal) const
{
    switch (removal) {
    //: A note in the job's log; the output file's path follows
    case Removal::Removed: return tr("Incomplete output file removed : ") + m_outputFilename;
    //: A note in the job's log; the output file's path follows
    case Removal::CouldNotRemove: return tr("Incomplete output file could not be removed : ") + m_outputFilename;
    //: A note in the job's log; the output file's path follows
    case Removal::NotOwn: return tr("Output file left in place, this run did not write it : ") + m_outputFilename;
    case Removal::NothingThere: break;
    }
    return QString();
}

void ConversionJob::abort()
{
    // The run may have ended meanwhile (while the user was asked): then there is nothing to stop.
    if (m_state != JobState::Converting || !m_conversion->running())
        return;
    observeOutput();
    m_conversion->Close();
    //: A note in the job's log
    const QString aborted = tr("Aborted by user !\n");
    if (!inTurn({[this] { dropPause(true); }, [this, aborted] { note(aborted); }}))
        return;
    m_updateTimer->stop();
    setState(JobState::Aborted, false);
    ProgressFigures figures;
    figures.phase = ProgressFigures::Phase::Aborted;
    figures.state = m_progress;
    inTurn({[this, figures] { emit progressed(figures); }, [this] { emit stateChanged(m_state); }});
}

void ConversionJob::stop()
{
    if (m_conversion && m_conversion->running()) {
        observeOutput();
        m_conversion->Close();
        dropPause(true);
    }
}

bool ConversionJob::pause()
{
    if (m_paused || m_state != JobState::Converting || !m_conversion->running())
        return false;
    if (!m_conversion->SetStopped(true))
        return false;
    m_paused = true;
    // Elapsed time is counted in ticks: none come while ffmpeg does nothing.
    m_updateTimer->stop();
    emit pausedChanged(true);
    return true;
}

bool ConversionJob::resume()
{
    if (!m_paused || m_state != JobState::Converting || !m_conversion->running())
        return false;
    if (!m_conversion->SetStopped(false))
        return false;
    m_paused = false;
    m_updateTimer->start();
    emit pausedChanged(false);
    return true;
}

void ConversionJob::dropPause(bool tell)
{
    if (!m_paused)
        return;
    m_paused = false;
    if (tell)
        emit pausedChanged(false);
}

void ConversionJob::close()
{
    dropPreparation();
    const bool converting = m_updateTimer->isActive() || m_paused;
    m_updateTimer->stop();
    const bool childRunning = m_conversion->running();
    if (childRunning)
        observeOutput();
    m_conversion->Close();
    if (converting && childRunning && m_conversion->running())
        Process_Unit::KillProcess(m_conversion->ProcessId());
    dropPause(false);
}

void ConversionJob::emitOutput(const QString &text)
{
    flushOutput();
    deliver(text);
}

void ConversionJob::flushOutput()
{
    m_flushQueued = false;
    if (m_output.hasBatch()) {
        const QString batch = m_output.takeBatch();
        m_recent.addBatch(batch);
        deliver(batch);
    }
}

void ConversionJob::deliver(const QString &lines)
{
    const OutputSpool::Trouble trouble = m_spool.add(lines);
    QPointer<ConversionJob> self(this);
    emit outputLines(lines);
    if (!self || trouble == OutputSpool::Trouble::None)
        return;
    // The run goes on whatever becomes of its log.
    note(trouble == OutputSpool::Trouble::Unwritable
             //: %1 is the system's reason
             ? tr("The log cannot be kept on disk (%1): only the newest lines are kept.")
                   .arg(m_spool.troubleReason())
             : //: %1 is the system's reason
               tr("The log could not be written to disk (%1): from here on only the newest lines "
                  "are kept. The conversion goes on.")
                   .arg(m_spool.troubleReason()));
}

SafeSave::Result ConversionJob::saveLog(const QString &path) const
{
    return SafeSave::WriteWholeFileFrom(path, [this](const SafeSave::Put &put, QString *reason) {
        return m_spool.writeLog(put, reason);
    });
}

void ConversionJob::readInputHeader(const QString &chunk)
{
    m_header += chunk;
    // ffmpeg tells the input's duration and streams once it has read it, then how it maps them.
    const qsizetype end = InputHeaderEnd(m_header);
    if (end < 0 && m_header.size() < 256 * 1024)
        return;
    m_headerRead = true;
    unwatch();
    m_probe = ParseProbe(m_header.left(end < 0 ? m_header.size() : end), m_probe);
    m_probe.noOutput = false;
    m_header = QString();
    // Without a range the run converts the whole input: its length is the input's.
    if (!m_rangeRun && m_probe.FInputDuration > 0) {
        m_outputDuration = m_probe.FInputDuration;
        m_readableOutputDuration = m_probe.FReadableInputDuration;
    }
}

QString ConversionJob::noAnswerText()
{
    //: A file whose probe (or whose conversion's first reading) ran a minute without an answer
    return tr("No answer while reading the file.");
}

void ConversionJob::noAnswer()
{
    m_noAnswer = true;
    m_inputRefusal = noAnswerText();
    observeOutput();
    m_conversion->Close();
}

void ConversionJob::conversionChunk(const QString &chunk)
{
    if (!m_headerRead && !m_probeFirst)
        readInputHeader(chunk);
    // Whatever is at the output's path while ffmpeg prints is the file it writes: no other
    // instance of the program can write there (the lock), and one that was there first is
    // refused by ffmpeg in words the end looks for.
    observeOutput();
    // Lines go out in batches: one view update per line stalls the UI under a flood of output.
    if (m_output.add(chunk) && !m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &ConversionJob::flushOutput, Qt::QueuedConnection);
    }
}

void ConversionJob::conversionEnded(bool received)
{
    // Killed from outside while paused: that is told first.
    if (!inTurn({[this] { dropPause(true); },
                 [this] {
                     m_output.finish();
                     flushOutput();
                 },
                 [this, received] {
                     if (!m_probeFirst)
                         unwatch();
                     if (!received && !m_noAnswer)
                         tell(tr("No conversion done ! No output for this command."), JobWarning::NoOutput);
                 }}))
        return;
    const RunFacts run = runFacts(received);
    if (!m_noAnswer)
        m_overwriteRefused = run.lines.overwriteRefused;
    JobOutcome judged = JudgeEnd(run);
    if (judged.failure == JobOutcome::Failure::Undecodable) {
        judged.measures.bytes = File_Unit::FileSizeOf(m_outputFilename);
        judged.measures.plannedSeconds = stepEnd().seconds;
    }
    if (judged.kind != JobOutcome::Kind::Converted || m_conversion->closeRequested()) {
        finish(judged);
        return;
    }
    QPointer<ConversionJob> self(this);
    if (std::optional<JobOutcome> failed = heedPlan()) {
        if (self)
            finish(*failed);
        return;
    }
    if (!self)
        return;
    if (m_stepIndex + 1 >= qsizetype(m_steps.size())) {
        if (m_stepPlan)
            m_stepPlan->addMeasures(judged);
        finish(judged);
        return;
    }
    const qsizetype next = m_stepIndex + 1;
    inTurn({[this, next] { note(String_Unit::JoinCommand(m_steps[size_t(next)].arguments) + QLatin1Char('\n')); },
            [this, next] { startStep(next); }});
}

RunFacts ConversionJob::runFacts(bool received) const
{
    RunFacts run;
    switch (m_conversion->endKind()) {
    case TDOSThread::EndKind::Crashed: run.exit = RunFacts::Exit::Crashed; break;
    case TDOSThread::EndKind::FailedToStart: run.exit = RunFacts::Exit::FailedToStart; break;
    case TDOSThread::EndKind::Exited:
    case TDOSThread::EndKind::NotEnded: break;
    }
    run.exitCode = m_conversion->exitCode();
    run.received = received;
    run.aborted = m_state == JobState::Aborted;
    run.noAnswer = m_noAnswer;
    run.inputRefusal = m_inputRefusal;
    // A run that was stopped (aborted, closed, not answering) is the plan's last whatever follows.
    run.lastStep = m_stepIndex + 1 >= qsizetype(m_steps.size()) || m_stepIndex >= outputStep()
                   || m_conversion->closeRequested();
    run.check = !m_steps.empty() && m_steps[size_t(m_stepIndex)].kind == JobStep::Kind::Check;
    run.outputIsFile = m_outputIsFile;
    run.outputExists = m_outputIsFile && QFileInfo::exists(m_outputFilename);
    run.lastLines = m_recent.lines();
    run.lines = ReadRunLines(run.lastLines);
    run.inputPath = m_inputPath;
    run.outputPath = m_outputFilename;
    return run;
}

qsizetype ConversionJob::outputStep() const
{
    for (qsizetype i = 0; i < qsizetype(m_steps.size()); ++i) {
        if (m_steps[size_t(i)].writesOutput)
            return i;
    }
    return qsizetype(m_steps.size()) - 1;
}

StepEnd ConversionJob::stepEnd() const
{
    StepEnd end;
    end.index = m_stepIndex;
    end.step = &m_steps[size_t(m_stepIndex)];
    end.lastLines = m_recent.lines();
    end.lastProgressLine = m_recent.lastProgressLine();
    // A whole input's length to the hundredth, where the probe told it.
    end.seconds = !m_rangeRun && m_probe.exactDuration > 0 ? m_probe.exactDuration : m_outputDuration;
    end.outputBytes = m_outputIsFile && QFileInfo::exists(m_outputFilename) ? File_Unit::FileSizeOf(m_outputFilename) : -1;
    end.fileBytes = end.step->file.isEmpty() || !QFileInfo::exists(end.step->file) ? -1 : File_Unit::FileSizeOf(end.step->file);
    return end;
}

std::optional<JobOutcome> ConversionJob::heedPlan()
{
    if (!m_stepPlan)
        return std::nullopt;
    StepVerdict verdict = m_stepPlan->stepEnded(stepEnd());
    if (verdict.replaceRest) {
        m_steps.resize(size_t(m_stepIndex + 1));
        m_steps.insert(m_steps.end(), verdict.rest.begin(), verdict.rest.end());
    }
    std::vector<std::function<void()>> notes;
    for (const QString &text : std::as_const(verdict.notes))
        notes.push_back([this, text] { note(text); });
    for (const std::function<void()> &act : searchTells())
        notes.push_back(act);
    if (verdict.foundValue) {
        // Kept with the plan, so that the kept session has it and a retry does not search again.
        Request found = m_plan;
        found.goal.foundValue = verdict.foundValue;
        notes.push_back([this, found] { setPlan(found); });
    }
    if (!inTurn(notes))
        return std::nullopt;
    if (verdict.failed) {
        JobOutcome failed = *verdict.failed;
        failed.kind = JobOutcome::Kind::Failed;
        failed.inputPath = m_inputPath;
        failed.outputPath = m_outputFilename;
        return failed;
    }
    return std::nullopt;
}

std::vector<std::function<void()>> ConversionJob::searchTells()
{
    std::vector<std::function<void()>> tells;
    const std::optional<QualitySearch::Figures> now = m_stepPlan ? m_stepPlan->searchFigures() : std::nullopt;
    if (!now || now == m_search)
        return tells;
    const QStringList notes = searchNotes(m_search.value_or(QualitySearch::Figures()), *now);
    m_search = now;
    for (const QString &text : notes)
        tells.push_back([this, text] { note(text); });
    tells.push_back([this, figures = *now] { emit searched(figures); });
    return tells;
}

QStringList ConversionJob::searchNotes(const QualitySearch::Figures &before, const QualitySearch::Figures &now)
{
    using QualitySearch::Ending;
    QStringList notes;
    const QString target = QString::number(now.target, 'f', 3);
    // A try is measured once a later one is made, or the value is chosen.
    const auto measured = [](const QualitySearch::Figures &f) {
        if (f.tries.empty())
            return size_t(0);
        return f.tries.size() - (f.chosen ? 0 : 1);
    };
    for (size_t i = measured(before); i < measured(now); ++i) {
        const QualitySearch::Try &t = now.tries[i];
        //: A note in the job's log: one try of a quality search. %1 is the encoder's option
        //: ("-crf"), %2 its value, %3 the worst sample's SSIM, %4 the samples' mean SSIM
        notes << tr("Quality search: %1 %2 gives a worst SSIM of %3 (mean %4)")
                     .arg(now.option, GeneralFormat(t.value), QString::number(t.worst(), 'f', 4),
                          QString::number(t.mean(), 'f', 4));
    }
    if (!now.chosen || before.chosen)
        return notes;
    const QString value = GeneralFormat(*now.chosen);
    switch (now.ending) {
    case Ending::Searching: break;
    case Ending::Found:
        if (now.kept)
            //: A note in the job's log: %1 is the encoder's option ("-crf"), %2 its value
            notes << tr("Quality: %1 %2, as an earlier search found for this file").arg(now.option, value);
        else
            //: A note in the job's log: %1 is the encoder's option ("-crf"), %2 its value, %3 the SSIM asked for
            notes << tr("Quality search: %1 %2 chosen, the cheapest whose every sample reaches an SSIM of %3")
                         .arg(now.option, value, target);
        break;
    case Ending::CheapestPasses:
        //: A note in the job's log: %1 is the encoder's option ("-crf"), %2 its value, %3 the SSIM asked for
        notes << tr("Quality search: %1 %2 chosen: even the encoder's cheapest value reaches an SSIM of %3")
                     .arg(now.option, value, target);
        break;
    case Ending::BestMisses:
        //: A note in the job's log: %1 is the encoder's option ("-crf"), %2 its value, %3 the SSIM asked for
        notes << tr("Quality search: no value reaches an SSIM of %3 in every sample; %1 %2, the best there is, is used")
                     .arg(now.option, value, target);
        break;
    case Ending::OutOfTries:
        //: A note in the job's log: %1 is the encoder's option ("-crf"), %2 its value, %3 the number of tries
        notes << tr("Quality search: %1 %2 chosen after %3 tries").arg(now.option, value).arg(now.tries.size());
        break;
    }
    if (now.prediction.bytes >= 0) {
        if (now.prediction.seconds >= 0)
            //: A note in the job's log before the encode a quality search chose: %1 a size, %2 a duration
            notes << tr("Expected: about %1, encoded in about %2")
                         .arg(File_Unit::BytesToReadableSize(now.prediction.bytes),
                              Time_Unit::SecondsToReadableTime(qint64(now.prediction.seconds + 0.5)));
        else
            //: A note in the job's log before the encode a quality search chose: %1 a size
            notes << tr("Expected: about %1").arg(File_Unit::BytesToReadableSize(now.prediction.bytes));
    }
    return notes;
}

QString ConversionJob::failureText(const JobOutcome &outcome)
{
    switch (outcome.failure) {
    case JobOutcome::Failure::Crashed:
        //: Why a conversion failed, in "Conversion failed (%1)": ffmpeg crashed
        return tr("crashed");
    case JobOutcome::Failure::CouldNotStart:
        //: Why a conversion failed, in "Conversion failed (%1)": ffmpeg could not be started
        return tr("could not start");
    case JobOutcome::Failure::ExitCode:
        //: Why a conversion failed, in "Conversion failed (%1)": ffmpeg's exit code
        return tr("exit code %1").arg(outcome.exitCode);
    case JobOutcome::Failure::NoOutputFile:
        //: Why a conversion failed, in "Conversion failed (%1)"
        return tr("exit code 0, but no output file was written");
    case JobOutcome::Failure::EmptyOutput:
        //: Why a conversion failed, in "Conversion failed (%1)"
        return tr("exit code 0, but the output is empty");
    case JobOutcome::Failure::ShortOutput:
        //: Why a conversion failed, in "Conversion failed (%1)": what the check of the output decoded
        return tr("the output is %1 s long, %2 s were planned")
            .arg(outcome.measures.seconds, 0, 'f', 1)
            .arg(outcome.measures.plannedSeconds, 0, 'f', 1);
    case JobOutcome::Failure::Undecodable:
        //: Why a conversion failed, in "Conversion failed (%1)"
        return tr("the output does not decode");
    case JobOutcome::Failure::OverSize:
        //: Why a conversion failed, in "Conversion failed (%1)": a size goal was missed twice
        return tr("the output is %1, above the size asked for").arg(File_Unit::BytesToReadableSize(outcome.measures.bytes));
    case JobOutcome::Failure::MeasureFailed:
        //: Why a conversion failed, in "Conversion failed (%1)": a quality goal's measure of a sample
        return tr("the quality of a sample could not be measured");
    case JobOutcome::Failure::None: break;
    }
    return QString();
}

void ConversionJob::finish(const JobOutcome &judged)
{
    m_updateTimer->stop();
    m_outcome = judged;
    // Its files (pass logs, samples) go with it: the run is over.
    m_stepPlan.reset();
    QString unplaced;
    if (judged.kind == JobOutcome::Kind::Converted && !m_replacing.isEmpty() && !putInPlace(&unplaced)) {
        m_outcome.kind = JobOutcome::Kind::Failed;
        m_outcome.failure = JobOutcome::Failure::NoOutputFile;
        //: Why a conversion failed; %1 is the file to replace, %2 the system's reason
        m_outcome.reason = tr("The new output could not take the place of %1 (%2)").arg(m_replacing, unplaced);
    }
    if (m_outcome.kind == JobOutcome::Kind::Converted && m_outputIsFile)
        m_outcome.outputPath = m_outputFilename;
    return finishJudged(m_outcome);
}

void ConversionJob::finishJudged(const JobOutcome &judged)
{
    // What the end tells, in order: any of it may be heard by a handler that deletes the job.
    std::vector<std::function<void()>> tells;
    const auto tellNote = [this, &tells](const QString &text) {
        if (!text.isEmpty())
            tells.push_back([this, text] { note(text); });
    };
    JobState state = m_state;
    switch (judged.kind) {
    case JobOutcome::Kind::Refused:
        // The input did not answer: refused as a start, nothing was converted.
        m_startRefusal = judged.reason;
        m_refusal = judged;
        tells.push_back([this] { note(m_startRefusal); });
        tellNote(removalNote(removeOwnOutput()));
        state = JobState::Waiting;
        break;
    case JobOutcome::Kind::Failed: {
        // The check's findings have no words of ffmpeg's: its own say what was found.
        const bool checked = judged.failure == JobOutcome::Failure::ShortOutput
                             || judged.failure == JobOutcome::Failure::Undecodable;
        m_failureReason = checked && judged.reason.isEmpty() ? failureText(judged) : judged.reason;
        // What a failed run leaves is unplayable, and would make a second try refused as existing;
        // a file this run did not make is never touched.
        const Removal removal = removeOwnOutput();
        if (!judged.reason.isEmpty())
            //: A note in the job's log: ffmpeg's own words for the failure follow
            tellNote(tr("Reason : ") + judged.reason);
        tellNote(removalNote(removal));
        //: A note in the job's log; %1 is why
        tellNote(tr("Conversion failed (%1)").arg(failureText(judged)));
        state = JobState::Failed;
        break;
    }
    case JobOutcome::Kind::Converted:
        if (m_outcome.measures.bytes < 0 && m_outputIsFile)
            m_outcome.measures.bytes = File_Unit::FileSizeOf(m_outputFilename);
        state = JobState::Terminated;
        break;
    case JobOutcome::Kind::Aborted:
        // Half written: it must not pass for a finished conversion. Another's file is not told of.
        // A replacement half written is nobody's: the old file stays as it was.
        if (m_removeAborted || !m_replacing.isEmpty()) {
            const Removal removal = removeOwnOutput();
            m_outcome.outputRemoved = removal == Removal::Removed;
            if (removal == Removal::Removed || removal == Removal::CouldNotRemove)
                tellNote(removalNote(removal));
        }
        break;
    case JobOutcome::Kind::NotStarted: break;
    }
    tells.push_back([this, state] { setState(state, false); });
    if (judged.kind != JobOutcome::Kind::Refused) {
        tells.push_back([this] {
            ProgressFigures figures;
            figures.phase = ProgressFigures::Phase::Ended;
            figures.state = m_progress;
            figures.percent = 100;
            figures.inputFileSize = m_inputFileSize;
            figures.outputFileSize = File_Unit::FileSizeOf(m_outputFilename);
            emit progressed(figures);
        });
    }
    // The ledger hears of the end before anyone who acts on it.
    tells.push_back([this] { m_context->outputEnded(this); });
    tells.push_back([this] { emit stateChanged(m_state); });
    tells.push_back([this] { emit ended(); });
    // Whoever hears of the end may still remove an aborted run's output under the lock.
    tells.push_back([this] { m_outputLock.unlock(); });
    inTurn(tells);
}

bool ConversionJob::inTurn(const std::vector<std::function<void()>> &acts)
{
    QPointer<ConversionJob> self(this);
    for (const std::function<void()> &act : acts) {
        act();
        if (!self)
            return false;
    }
    return true;
}

void ConversionJob::tick()
{
    observeOutput();
    ProgressInputs in;
    // Only the running step's lines tell how far it is.
    in.lastLine = m_output.lineCount() > m_stepFirstLine ? m_output.lastLine() : QString();
    std::tie(in.stepFrom, in.stepShare) = stepShare(m_stepIndex);
    const double stepSeconds = m_steps.empty() ? 0 : m_steps[size_t(m_stepIndex)].seconds;
    in.outputDuration = stepSeconds > 0 ? stepSeconds : m_outputDuration;
    in.readableOutputDuration = m_readableOutputDuration;
    in.outputFileSize = File_Unit::FileSizeOf(m_outputFilename);
    in.inputFileSize = m_inputFileSize;
    in.memoryUsage = m_conversion->MemoryUsage();
    in.totalMemory = m_context->totalMemory();
    in.processId = m_conversion->ProcessId();
    emit progressed(ProgressTick(m_progress, in));
}

void ConversionJob::startPreview(bool beginning, const QString &windowTitle)
{
    // Every preview keeps its own output: one that prints nothing never takes another's position.
    auto output = std::make_shared<QString>();
    DOSThreadPtr runner(new TDOSThread);
    runner->Callback = [output](const QString &chunk) {
        output->append(chunk);
        // ffplay prints a status line many times a second; only the newest lines matter.
        if (output->size() > 64 * 1024) {
            const qsizetype cut = qMax(output->lastIndexOf(u'\r', output->size() - 4096),
                                       output->lastIndexOf(u'\n', output->size() - 4096));
            output->remove(0, cut > 0 ? cut : output->size() - 4096);
        }
    };
    runner->OnEnd = [this, beginning, output](bool) {
        const std::optional<qint32> position = LastPlayPosition(*output);
        output->clear();
        if (position)
            emit previewPosition(beginning, Time_Unit::SecondsToReadableTime(*position));
    };
    runner->Arguments = ToolCommands::Preview(m_inputPath, windowTitle);
    runner->Environment = PlayerEnvironment(QProcessEnvironment::systemEnvironment());
    (beginning ? m_beginningPreview : m_endPreview) = runner.get();
    TDOSThread *started = runner.get();
    m_previews.push_back(std::move(runner));
    started->Resume();
}
