#include "conversion/BatchRunner.h"

#include "conversion/OutputLock.h"
#include "conversion/OutputTarget.h"

#include <QFile>

#include <utility>

BatchRunner::BatchRunner(const Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_session.queue().setMaxRunning(settings.maxRunning);
    // A probe is a second ffmpeg start per file, as costly as converting a short one: it runs
    // only where a range must be checked against the file's length, and then within the same
    // bound as the conversions, so that no more than maxRunning ffmpeg ever run at once.
    m_session.setProbeFirst(settings.hasRange());
    if (settings.hasRange()) {
        m_session.queue().shareBoundWith(&m_session.probeQueue());
        // A slow probe keeps its place until it is given up as not answering.
        m_session.probeQueue().setSlowAfterMs(m_session.probeQueue().noAnswerAfterMs());
    }
    // A file given by itself goes straight into the folder; one found below a walked folder
    // keeps its subfolders (its job's source root says which).
    if (!settings.outputFolder.isEmpty())
        m_session.setOutputPlace({settings.outputFolder, true});
    connect(&m_session, &ConversionSession::jobOutputStarting, this, &BatchRunner::outputStarting);
    connect(&m_session, &ConversionSession::jobOutputSeen, this, &BatchRunner::outputSeen);
    connect(&m_session, &ConversionSession::jobStarted, this,
            [this](ConversionJob *job) { emit fileStarted(indexOf(job)); });
    connect(&m_session, &ConversionSession::jobProgressed, this,
            [this](ConversionJob *job, const ProgressFigures &figures) {
                if (figures.phase == ProgressFigures::Phase::Running && figures.measured)
                    emit fileProgress(indexOf(job), figures);
            });
    connect(&m_session, &ConversionSession::jobNoted, this, [this](ConversionJob *job, const QString &text) {
        const int index = indexOf(job);
        // An existing output may yet count as converted: its refusal is told once that is known.
        if (m_settings.skipExisting && index >= 0 && job->state() == JobState::Waiting && !job->writingOutput()
            && job->refusal().cause == JobOutcome::Cause::OutputExists) {
            m_files[size_t(index)].heldNote = text;
            return;
        }
        emit fileNote(index, text);
    });
    connect(&m_session, &ConversionSession::jobEnded, this, [this](ConversionJob *job, const JobOutcome &outcome) {
        const int index = indexOf(job);
        // Still under the run's lock: nobody else starts on the file before its entry is settled.
        if (index >= 0 && m_files[size_t(index)].journaled) {
            m_files[size_t(index)].journaled = false;
            m_journal.end(outcome.outputPath, outcome.kind == JobOutcome::Kind::Converted);
        }
        settle(index, outcome);
    });
}

BatchRunner::~BatchRunner()
{
    // The session is a member and is destroyed after this body. A signal it sent on its way down
    // would otherwise run handlers on an object already half gone.
    m_session.disconnect(this);
}

int BatchRunner::indexOf(const ConversionJob *job) const
{
    // A job that is not in the batch gives -1, which must be checked before it is used on m_files.
    return m_index.value(job, -1);
}

void BatchRunner::start(const QStringList &files, const NameAliases *aliases)
{
    QList<Input> inputs;
    // The empty source root marks a file given by itself, which gets no subfolders in the output
    // folder.
    for (const QString &file : files)
        inputs.append({file, QString()});
    start(inputs, aliases);
}

void BatchRunner::start(const QList<Input> &inputs, const NameAliases *aliases)
{
    m_journal.prune();
    // Told before anything starts, like the window: a preset asking for an encoder this ffmpeg
    // lacks is refused with the encoders it has, instead of failing in ffmpeg's words.
    m_session.checkEncodersFor({m_settings.presetCommand});
    EncoderCatalog &catalog = m_session.encoders();
    if (catalog.started() && !catalog.isReady()) {
        // The listing is an ffmpeg too: nothing else starts while it runs.
        m_session.queue().setHeld(true);
        connect(&catalog, &EncoderCatalog::ready, this, [this] {
            m_session.queue().setHeld(false);
            enqueueReady();
        });
    }

    m_files.reserve(size_t(inputs.size()));
    for (const Input &input : inputs) {
        ConversionJob *job = m_session.addJob(input.path, aliases ? aliases->nameFor(input.path) : QString());
        job->setSourceRoot(input.sourceRoot);
        // Nobody is there to answer: what it would ask or tell goes to its output, and an aborted
        // run leaves nothing half written.
        job->setUnattended(true);
        job->setRemoveAbortedOutput(true);
        // The command line saves no log: a file per job on disk would be written for nobody.
        job->setOutputInMemoryOnly(true);
        m_index.insert(job, int(m_files.size()));
        m_files.push_back({job, std::nullopt, false, {}, false, false, QString()});
        connect(job, &ConversionJob::probed, this, &BatchRunner::enqueueReady);
        connect(job, &ConversionJob::warning, this,
                [this, job](const QString &text) { emit fileNote(indexOf(job), text); });
    }
    finishIfDone();
}

void BatchRunner::enqueueReady()
{
    if (m_interrupted)
        return;
    const EncoderCatalog &catalog = m_session.encoders();
    if (catalog.started() && !catalog.isReady())
        return;
    QList<QPair<ConversionJob *, ConversionJob::Request>> ready;
    for (size_t i = 0; i < m_files.size(); ++i) {
        File &file = m_files[i];
        if (file.enqueued || file.outcome || !file.job->probeEnded())
            continue;
        JobOutcome refused;
        refused.kind = JobOutcome::Kind::Refused;
        refused.inputPath = file.job->inputPath();
        // The job has said why already.
        if (!file.job->inputRefusal().isEmpty()) {
            refused.cause = JobOutcome::Cause::BadInput;
            refused.reason = file.job->inputRefusal();
            settle(int(i), refused);
            continue;
        }
        ConversionJob::Request request;
        request.presetCommand = m_settings.presetCommand;
        if (m_settings.hasRange()) {
            request.range = true;
            request.beginText = m_settings.from.isEmpty() ? QStringLiteral("00:00:00") : m_settings.from;
            if (!m_settings.to.isEmpty()) {
                request.endText = m_settings.to;
            } else if (file.job->probe().FInputDuration > 0 || file.job->probe().exactDuration > 0) {
                request.endText = file.job->probe().FReadableInputDuration;
            } else {
                refused.cause = JobOutcome::Cause::BadRange;
                //: A file given --from without --to, whose probe found no duration
                refused.reason = tr("The duration is unknown, so the range has no end");
                emit fileNote(int(i), refused.reason);
                settle(int(i), refused);
                continue;
            }
        }
        file.enqueued = true;
        file.request = request;
        ready.append({file.job, request});
    }
    // Each file as soon as it is probed: a slow probe does not hold up the others.
    if (!ready.isEmpty())
        m_session.queue().enqueue(ready);
    finishIfDone();
}

void BatchRunner::outputStarting(ConversionJob *job)
{
    const int index = indexOf(job);
    if (index < 0)
        return;
    File &file = m_files.at(size_t(index));
    QString error;
    file.journaled = m_journal.begin(job->outputFilename(), &error);
    if (!file.journaled)
        //: %1 is the system's reason
        emit fileNote(index, tr("The output could not be noted as being written (%1) : were this run cut off, "
                                "its incomplete output would look finished")
                                 .arg(error));
}

void BatchRunner::outputSeen(ConversionJob *job)
{
    const int index = indexOf(job);
    const std::optional<ConversionJob::FileId> made = job->outputMade();
    if (index < 0 || !m_files.at(size_t(index)).journaled || !made)
        return;
    QString error;
    if (!m_journal.seen(job->outputFilename(), *made, &error))
        //: %1 is the system's reason
        emit fileNote(index, tr("The output file could not be noted (%1) : were this run cut off, "
                                "its incomplete output would be left in place")
                                 .arg(error));
}

bool BatchRunner::judgeExisting(int index, JobOutcome &outcome)
{
    File &file = m_files.at(size_t(index));
    const QString output = outcome.outputPath;
    // Under the output's lock: no other instance starts writing the file or judges it meanwhile.
    OutputLock lock;
    if (!lock.tryLock(OutputTarget::Identity(output))) {
        outcome.cause = JobOutcome::Cause::OutputInUse;
        return true;
    }
    const auto fail = [&](const QString &reason) {
        file.heldNote.clear();
        outcome.kind = JobOutcome::Kind::Failed;
        outcome.cause = JobOutcome::Cause::None;
        outcome.reason = reason;
        emit fileNote(index, reason);
        return true;
    };
    const std::optional<OutputJournal::Entry> noted = m_journal.entry(output);
    switch (m_journal.judge(output)) {
    case OutputJournal::Verdict::Replaced:
        m_journal.forget(output);
        [[fallthrough]];
    case OutputJournal::Verdict::NoEntry:
        file.heldNote.clear();
        outcome.kind = JobOutcome::Kind::Converted;
        outcome.cause = JobOutcome::Cause::None;
        outcome.alreadyConverted = true;
        return true;
    case OutputJournal::Verdict::Interrupted:
        if (file.retried || !QFile::remove(output))
            //: The output file's path follows
            return fail(tr("Incomplete output file of an interrupted run could not be removed : ") + output);
        m_journal.forget(output);
        file.heldNote.clear();
        file.retried = true;
        //: The output file's path follows
        emit fileNote(index, tr("Incomplete output file of an interrupted run removed : ") + output);
        lock.unlock();
        m_session.queue().enqueue(QList<QPair<ConversionJob *, ConversionJob::Request>>{{file.job, file.request}});
        return false;
    case OutputJournal::Verdict::WriterAlive:
        //: %1 is a process id
        return fail(tr("Output file left in place, maybe unfinished : the program writing it still runs "
                       "(process %1)")
                        .arg(noted->pid));
    case OutputJournal::Verdict::Unknown:
        break;
    }
    if (noted && !noted->host.isEmpty() && noted->host != OutputJournal::Self(output).host)
        //: %1 is a computer's name, %2 a process id
        return fail(tr("Output file left in place, maybe unfinished : it was being written on %1 (process %2)")
                        .arg(noted->host)
                        .arg(noted->pid));
    return fail(tr("Output file left in place, maybe unfinished : a run that was cut off had begun writing "
                   "it ; delete it to convert the file again"));
}

void BatchRunner::settle(int index, const JobOutcome &given)
{
    if (index < 0)
        return;
    File &file = m_files.at(size_t(index));
    // The first outcome stands; later ones for the same file are ignored, so fileEnded is sent
    // once per file.
    if (file.outcome)
        return;
    JobOutcome outcome = given;
    // After an interrupt an existing output is no longer judged and stays refused, since judging
    // could put the file back into the stopped queue.
    if (m_settings.skipExisting && !m_interrupted && outcome.kind == JobOutcome::Kind::Refused
        && outcome.cause == JobOutcome::Cause::OutputExists && !judgeExisting(index, outcome))
        return;
    if (!file.heldNote.isEmpty())
        emit fileNote(index, std::exchange(file.heldNote, QString()));
    // Recorded before the signal, so a listener that calls back into the batch finds the file
    // settled. A held note goes out before both, so the explanation precedes the end.
    file.outcome = outcome;
    emit fileEnded(index, outcome);
    finishIfDone();
}

void BatchRunner::interrupt()
{
    if (m_interrupted || m_finished)
        return;
    // Set before the queue is stopped, so that probes ending from now on queue nothing more. A
    // second call returns at once.
    m_interrupted = true;
    // First the queue: a run stopped here must not make room for the next one.
    m_session.queue().stop();
    JobOutcome notStarted;
    notStarted.kind = JobOutcome::Kind::NotStarted;
    auto notStartedNow = [this, &notStarted](size_t i) {
        notStarted.inputPath = m_files[i].job->inputPath();
        settle(int(i), notStarted);
    };
    // Those the queue has just let go first, then the rest as they stand.
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (!m_files[i].outcome && m_files[i].enqueued && m_files[i].job->state() == JobState::Waiting)
            notStartedNow(i);
    }
    for (size_t i = 0; i < m_files.size(); ++i) {
        File &file = m_files[i];
        if (file.outcome)
            continue;
        // An aborted job gets its outcome later through jobEnded, so the batch stays open until
        // then. The same holds for a job that is not converting but still writing its output. The
        // others, such as files still being probed, are settled at once as not started.
        if (file.job->state() == JobState::Converting)
            file.job->abort();
        else if (!file.job->writingOutput())
            notStartedNow(i);
    }
    finishIfDone();
}

void BatchRunner::finishIfDone()
{
    if (m_finished)
        return;
    Summary summary;
    for (const File &file : m_files) {
        // One file without an outcome is enough to wait; the settling of the last one calls this
        // again.
        if (!file.outcome)
            return;
        summary.add(*file.outcome);
    }
    // Set now rather than when the signal goes out, so that further calls before the event loop
    // runs cannot announce the end twice. The summary is copied into the delayed call.
    m_finished = true;
    summary.interrupted = m_interrupted;
    // Delivered from the event loop: whoever started the batch hears of its end after start()
    // or interrupt() has returned, even when nothing was left to run.
    QTimer::singleShot(0, this, [this, summary] { emit finished(summary); });
}
