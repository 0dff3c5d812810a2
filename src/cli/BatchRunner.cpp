#include "cli/BatchRunner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QEvent>

#include <limits>
#include <utility>

BatchRunner::BatchRunner(const Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_goalFit(FitGoal(settings.presetCommand, settings.goal.kind))
{
    m_session.runs().setShare(RunBudget::Kind::Conversion, settings.maxRunning);
    // A probe is a second ffmpeg start per file, as costly as converting a short one: it runs
    // only where a range must be checked against the file's length, or a goal planned from it
    // (not one the preset cannot take: those files are refused unprobed), and then within the
    // same bound as the conversions, so that no more than maxRunning ffmpeg ever run at once.
    // An estimate scales its sample by the file's length: every file is probed.
    const bool probes = !settings.dryRun
                        && (settings.hasRange() || settings.estimate || (settings.goal.isOn() && m_goalFit.available()));
    m_session.setProbeFirst(probes);
    if (probes) {
        m_session.runs().setProbesShareConversions(true);
        // A slow probe keeps its place until it is given up as not answering.
        m_session.probeQueue().setSlowAfterMs(m_session.probeQueue().noAnswerAfterMs());
    }
    // A file given by itself goes straight into the folder; one found below a walked folder
    // keeps its subfolders (its job's source root says which).
    if (!settings.outputFolder.isEmpty())
        m_session.setOutputPlace({settings.outputFolder, true});
    if (settings.skipExisting)
        m_session.setExistingOutputPolicy(ExistingOutputPolicy::SkipFinished);
    else
        m_session.setExistingOutputPolicy(settings.ifExists);
    m_session.setCheckOutputs(settings.verify);
    connect(&m_session, &ConversionSession::jobEnded, this, &BatchRunner::settle);
    // Should a later file's output be a retired one's, that file is named again from the list.
    m_session.setRetiredInputs([this](quint32 index) {
        const JobSource source = m_inputs.at(qsizetype(index));
        return OutputLedger::InputOf(source.path, source.namePath());
    });
}

BatchRunner::~BatchRunner()
{
    m_session.disconnect(this);
}

int BatchRunner::indexOf(const ConversionJob *job) const
{
    return m_index.value(job, -1);
}

ConversionJob *BatchRunner::job(int index) const
{
    const auto file = m_files.find(index);
    return file != m_files.end() ? file->second.job : nullptr;
}

void BatchRunner::start(const QStringList &files)
{
    QList<JobSource> inputs;
    for (const QString &file : files)
        inputs.append({file});
    start(inputs);
}

void BatchRunner::start(const QList<JobSource> &inputs)
{
    start(BatchInputs(inputs));
}

void BatchRunner::start(BatchInputs inputs)
{
    m_inputs = std::move(inputs);
    // A dry run changes nothing and starts no ffmpeg, the encoders' listing included.
    if (!m_settings.dryRun) {
        m_session.ledger().prune();
        // Told before anything starts, like the window: a preset asking for an encoder this ffmpeg
        // lacks is refused with the encoders it has, instead of failing in ffmpeg's words.
        m_session.checkEncodersFor({m_settings.presetCommand});
    }
    EncoderCatalog &catalog = m_session.encoders();
    if (catalog.started() && !catalog.isReady()) {
        // The listing is an ffmpeg too: nothing else starts while it runs.
        m_session.queue().setHeld(true);
        connect(&catalog, &EncoderCatalog::ready, this, [this] {
            m_session.queue().setHeld(false);
            enqueueReady();
        });
    }

    // Media on standard output is whole only while one file at a time writes it.
    m_session.setPassesStandardOutput(m_settings.maxRunning == 1 || m_inputs.size() == 1);
    m_session.reserveRetired(m_inputs.size());
    makeJobs();
    finishIfDone();
}

ConversionJob *BatchRunner::makeJob(int index)
{
    ConversionJob *job = m_session.addJob(m_inputs.at(index));
    // Nobody is there to answer: what it would ask or tell goes to its output, and an aborted
    // run leaves nothing half written.
    job->setUnattended(true);
    job->setRemoveAbortedOutput(true);
    // The command line saves no log: a file per job on disk would be written for nobody.
    job->setOutputInMemoryOnly(true);
    m_index.insert(job, index);
    m_files[index] = {job, false, false, nullptr};
    ++m_waiting;
    connect(job, &ConversionJob::probed, this, &BatchRunner::enqueueReady);
    // Told as the job's own note, as an unattended job tells it.
    connect(job, &ConversionJob::warning, job, [job](const QString &text) { job->note(text); });
    return job;
}

void BatchRunner::makeJobs()
{
    const int ahead = BatchRunner::ahead(m_settings.maxRunning);
    while (!m_interrupted && m_made < count() && m_waiting < ahead)
        makeJob(m_made++);
}

void BatchRunner::enqueueReady()
{
    if (m_interrupted)
        return;
    const EncoderCatalog &catalog = m_session.encoders();
    if (catalog.started() && !catalog.isReady())
        return;
    QList<QPair<ConversionJob *, ConversionJob::Request>> ready;
    // In the files' order; an end told here only marks its file.
    for (auto &[index, file] : m_files) {
        if (file.enqueued || file.ended || !file.job->probeEnded())
            continue;
        JobOutcome refused;
        refused.kind = JobOutcome::Kind::Refused;
        refused.inputPath = file.job->inputPath();
        // The job has said why already.
        if (!file.job->inputRefusal().isEmpty()) {
            refused.cause = JobOutcome::Cause::BadInput;
            refused.reason = file.job->inputRefusal();
            m_session.endTurn(file.job, refused);
            continue;
        }
        ConversionJob::Request request;
        request.presetCommand = m_settings.presetCommand;
        request.softwareFallback = m_settings.softwareFallback;
        request.goal = m_settings.goal;
        if (m_settings.hasRange()) {
            const RangeTime begin = m_settings.from.text.isEmpty() ? RangeTime{QStringLiteral("00:00:00"), 0} : m_settings.from;
            const ProbeInfo &probe = file.job->probe();
            if (!m_settings.to.text.isEmpty()) {
                request.range = TimeRange(begin, m_settings.to);
            } else if (m_settings.dryRun) {
                // Unprobed, the end is the input's very end, which needs no length in the command.
                request.range = TimeRange(begin, RangeTime{QString(), std::numeric_limits<double>::infinity()});
            } else if (probe.FInputDuration > 0 || probe.exactDuration > 0) {
                // The end field's: the whole seconds, which reach the very end.
                request.range = TimeRange(begin, {probe.FReadableInputDuration, probe.FInputDuration});
            } else {
                refused.cause = JobOutcome::Cause::BadRange;
                //: A file given --from without --to, whose probe found no duration
                refused.reason = tr("The duration is unknown, so the range has no end");
                file.job->note(refused.reason);
                m_session.endTurn(file.job, refused);
                continue;
            }
        }
        // The job's own check, in its words: what the preset cannot take, or this file cannot give
        // (a dry run probes nothing: only the former).
        if (m_settings.goal.isOn() && (!m_settings.dryRun || !m_goalFit.available())) {
            const QString why = m_goalFit.available() ? file.job->goalRefusal(request) : goalRefusalText(m_goalFit);
            if (!why.isEmpty()) {
                refused.cause = JobOutcome::Cause::GoalUnavailable;
                refused.reason = why;
                file.job->note(why);
                m_session.endTurn(file.job, refused);
                continue;
            }
        }
        file.enqueued = true;
        if (m_settings.dryRun)
            planTurn(index, file.job, request);
        else if (m_settings.estimate)
            startEstimate(index, file.job, request);
        else
            ready.append({file.job, request});
    }
    // Each file as soon as it is probed: a slow probe does not hold up the others.
    if (!ready.isEmpty())
        m_session.queue().enqueue(ready);
    finishIfDone();
}

void BatchRunner::startEstimate(int index, ConversionJob *job, const ConversionJob::Request &request)
{
    job->setPlan(request);
    auto preview = std::make_shared<SamplePreview>(&m_session.runs());
    m_files[index].preview = preview;
    connect(preview.get(), &SamplePreview::finished, this, [this, index, job] { estimateEnded(index, job); });
    const SamplePreview::Refusal refusal = preview->start(*job, false, m_session.lowPriority());
    if (refusal == SamplePreview::Refusal::None)
        return;
    JobOutcome refused;
    refused.kind = JobOutcome::Kind::Refused;
    refused.inputPath = job->inputPath();
    switch (refusal) {
    case SamplePreview::Refusal::BadInput:
        refused.cause = JobOutcome::Cause::BadInput;
        refused.reason = job->inputRefusal();
        break;
    case SamplePreview::Refusal::GoalUnfit:
        refused.cause = JobOutcome::Cause::GoalUnavailable;
        refused.reason = job->goalRefusal(request);
        break;
    case SamplePreview::Refusal::NothingToSample:
        refused.cause = JobOutcome::Cause::BadRange;
        //: --estimate: a file whose range (or duration) leaves nothing to encode a sample of
        refused.reason = tr("Nothing to estimate: the stretch to convert is empty");
        break;
    default:
        refused.cause = JobOutcome::Cause::StandardOutput;
        //: --estimate: a preset whose command names no output file
        refused.reason = tr("Nothing to estimate: the command names no output file");
        break;
    }
    job->note(refused.reason);
    m_session.endTurn(job, refused);
}

void BatchRunner::estimateEnded(int index, ConversionJob *job)
{
    const auto file = m_files.find(index);
    if (file == m_files.end() || !file->second.preview || file->second.ended)
        return;
    const SamplePreview &preview = *file->second.preview;
    JobOutcome outcome;
    outcome.inputPath = job->inputPath();
    switch (preview.state()) {
    case SamplePreview::State::Done: {
        const SampleEstimate::Figures &figures = preview.figures();
        outcome.kind = JobOutcome::Kind::Converted;
        outcome.measures.bytes = figures.predictedBytes;
        outcome.measures.plannedSeconds = figures.wholeSeconds;
        outcome.measures.ssim = figures.ssim;
        outcome.measures.value = figures.value;
        emit estimated(index, figures);
        break;
    }
    case SamplePreview::State::Aborted:
        outcome.kind = JobOutcome::Kind::Aborted;
        break;
    default:
        outcome.kind = JobOutcome::Kind::Failed;
        outcome.failure = JobOutcome::Failure::ExitCode;
        outcome.reason = preview.failureReason();
        if (!outcome.reason.isEmpty())
            job->note(outcome.reason);
        break;
    }
    m_session.endTurn(job, outcome);
}

void BatchRunner::planTurn(int index, ConversionJob *job, const ConversionJob::Request &request)
{
    ConversionCommand command = job->plannedCommand(request);
    QString output = job->plannedOutput(request);
    JobOutcome outcome;
    outcome.inputPath = job->inputPath();
    outcome.outputPath = output.isEmpty() ? command.outputFilename : output;
    outcome.kind = JobOutcome::Kind::Refused;
    if (command.args.isEmpty()) {
        outcome.cause = JobOutcome::Cause::NoPreset;
    } else if (output.isEmpty() && !m_session.passesStandardOutput()) {
        outcome.cause = JobOutcome::Cause::StandardOutput;
    } else if (!output.isEmpty() && QFileInfo::exists(output)) {
        const ExistingOutputAnswer answer = m_session.wouldAnswerExisting(job, output);
        if (answer.action == ExistingOutputAnswer::Action::CountAsConverted) {
            outcome.kind = JobOutcome::Kind::Converted;
            outcome.alreadyConverted = true;
        } else if (answer.action == ExistingOutputAnswer::Action::Refuse) {
            outcome.cause = answer.cause;
            outcome.reason = answer.reason;
        } else if (answer.action == ExistingOutputAnswer::Action::AddNumber) {
            // The name the run would take were nobody to take it first.
            const QString numbered = FirstFreeNumbered(outcome.outputPath, [](const QString &name) { return QFileInfo::exists(name); });
            if (numbered.isEmpty()) {
                // As the run's start would be: no free name.
                outcome.cause = JobOutcome::Cause::OutputExists;
            } else {
                output = numbered;
                outcome.outputPath = output;
                command.args.last() = output;
                outcome.kind = JobOutcome::Kind::Converted;
            }
        } else {
            outcome.kind = JobOutcome::Kind::Converted;
        }
    } else {
        outcome.kind = JobOutcome::Kind::Converted;
    }
    emit planned(index, output, command.args, outcome);
    // Counted as what it would be, so that the exit status is the run's.
    m_session.endTurn(job, outcome);
}

QString BatchRunner::goalRefusalText(const GoalFit &fit)
{
    return ConversionJob::goalUnavailableText(fit);
}

void BatchRunner::settle(ConversionJob *job, const JobOutcome &given)
{
    const auto file = m_files.find(indexOf(job));
    if (file == m_files.end() || file->second.ended)
        return;
    file->second.ended = true;
    --m_waiting;
    ++m_ended;
    m_tally.add(given);
    // Whoever handles the end after this runner still has the job, and the loops here still have
    // their files: they go once control is back in the event loop.
    if (!std::exchange(m_retireQueued, true))
        QMetaObject::invokeMethod(this, &BatchRunner::retireEnded, Qt::QueuedConnection);
    finishIfDone();
}

void BatchRunner::retireEnded()
{
    m_retireQueued = false;
    for (auto file = m_files.begin(); file != m_files.end();) {
        if (!file->second.ended) {
            ++file;
            continue;
        }
        m_index.remove(file->second.job);
        m_session.retireJob(file->second.job, quint32(file->first));
        file = m_files.erase(file);
    }
    makeJobs();
}

void BatchRunner::interrupt()
{
    if (m_interrupted || m_finished)
        return;
    m_interrupted = true;
    // First the queue: a run stopped here must not make room for the next one.
    m_session.queue().stop();
    JobOutcome notStarted;
    notStarted.kind = JobOutcome::Kind::NotStarted;
    auto notStartedNow = [this, &notStarted](ConversionJob *job) {
        notStarted.inputPath = job->inputPath();
        m_session.endTurn(job, notStarted);
    };
    // A sample is only a prediction: it goes, and its file is told as not started.
    for (auto &[index, file] : m_files) {
        if (file.preview) {
            file.preview->disconnect(this);
            file.preview->clear();
        }
    }
    // Those the queue has just let go first, then the rest as they stand.
    for (auto &[index, file] : m_files) {
        if (!file.ended && file.enqueued && file.job->state() == JobState::Waiting)
            notStartedNow(file.job);
    }
    for (auto &[index, file] : m_files) {
        if (file.ended)
            continue;
        if (file.job->state() == JobState::Converting)
            file.job->abort();
        else if (!file.job->writingOutput())
            notStartedNow(file.job);
    }
    // The files whose turn was still far are told too, each as a job of its own that goes at
    // once: they are the batch's later ones, told in their order.
    while (m_made < count()) {
        ConversionJob *job = makeJob(m_made++);
        notStartedNow(job);
        const auto file = m_files.find(m_index.value(job, -1));
        if (file != m_files.end() && file->second.ended) {
            m_index.remove(job);
            m_files.erase(file);
            m_session.retireJob(job, quint32(m_made - 1));
            // Not inside any of its own handlers: deleted now, not with the thousands after it.
            QCoreApplication::sendPostedEvents(job, QEvent::DeferredDelete);
        }
    }
    finishIfDone();
}

void BatchRunner::finishIfDone()
{
    if (m_finished)
        return;
    if (m_ended < count())
        return;
    Summary summary = m_tally;
    m_finished = true;
    summary.interrupted = m_interrupted;
    // Delivered from the event loop: whoever started the batch hears of its end after start()
    // or interrupt() has returned, even when nothing was left to run.
    QTimer::singleShot(0, this, [this, summary] { emit finished(summary); });
}
