#include "conversion/BatchRunner.h"

#include <QTimer>

BatchRunner::BatchRunner(const Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_session.queue().setMaxRunning(settings.maxRunning);
    connect(&m_session, &ConversionSession::jobStarted, this,
            [this](ConversionJob *job) { emit fileStarted(indexOf(job)); });
    connect(&m_session, &ConversionSession::jobProgressed, this,
            [this](ConversionJob *job, const ProgressFigures &figures) {
                if (figures.phase == ProgressFigures::Phase::Running && figures.measured)
                    emit fileProgress(indexOf(job), figures);
            });
    connect(&m_session, &ConversionSession::jobNoted, this,
            [this](ConversionJob *job, const QString &text) { emit fileNote(indexOf(job), text); });
    connect(&m_session, &ConversionSession::jobEnded, this,
            [this](ConversionJob *job, const JobOutcome &outcome) { settle(indexOf(job), outcome); });
}

BatchRunner::~BatchRunner()
{
    m_session.disconnect(this);
}

int BatchRunner::indexOf(const ConversionJob *job) const
{
    return m_index.value(job, -1);
}

void BatchRunner::start(const QStringList &files, const NameAliases *aliases)
{
    // Told before anything starts, like the window: a preset asking for an encoder this ffmpeg
    // lacks is refused with the encoders it has, instead of failing in ffmpeg's words.
    m_session.checkEncodersFor({m_settings.presetCommand});
    EncoderCatalog &catalog = m_session.encoders();
    if (catalog.started() && !catalog.isReady())
        connect(&catalog, &EncoderCatalog::ready, this, &BatchRunner::enqueueReady, Qt::UniqueConnection);

    m_files.reserve(size_t(files.size()));
    for (const QString &file : files) {
        ConversionJob *job = m_session.addJob(file, aliases ? aliases->nameFor(file) : QString());
        // Nobody is there to answer: what it would ask or tell goes to its output, and an aborted
        // run leaves nothing half written.
        job->setUnattended(true);
        job->setRemoveAbortedOutput(true);
        m_index.insert(job, int(m_files.size()));
        m_files.push_back({job, std::nullopt, false});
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
            } else if (file.job->probe().FInputDuration > 0) {
                request.endText = file.job->probe().FReadableInputDuration;
            } else {
                refused.cause = JobOutcome::Cause::BadRange;
                refused.reason = QStringLiteral("The duration is unknown, so the range has no end");
                emit fileNote(int(i), refused.reason);
                settle(int(i), refused);
                continue;
            }
        }
        file.enqueued = true;
        ready.append({file.job, request});
    }
    // Each file as soon as it is probed: a slow probe does not hold up the others.
    if (!ready.isEmpty())
        m_session.queue().enqueue(ready);
    finishIfDone();
}

void BatchRunner::settle(int index, const JobOutcome &outcome)
{
    if (index < 0)
        return;
    File &file = m_files.at(size_t(index));
    if (file.outcome)
        return;
    file.outcome = outcome;
    emit fileEnded(index, outcome);
    finishIfDone();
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
        if (!file.outcome)
            return;
        summary.add(*file.outcome);
    }
    m_finished = true;
    summary.interrupted = m_interrupted;
    // Delivered from the event loop: whoever started the batch hears of its end after start()
    // or interrupt() has returned, even when nothing was left to run.
    QTimer::singleShot(0, this, [this, summary] { emit finished(summary); });
}
