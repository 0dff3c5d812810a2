#include "conversion/BatchRunner.h"

#include "conversion/EncoderCatalog.h"
#include "conversion/OutputTarget.h"

#include <QTimer>

BatchRunner::BatchRunner(const Settings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_queue.setMaxRunning(settings.maxRunning);
}

BatchRunner::~BatchRunner()
{
    // Nothing queued may start while the jobs go, and nobody hears of them any more.
    m_queue.stop();
    m_queue.disconnect();
    for (Item &item : m_items)
        item.job->disconnect(this);
    m_items.clear();
}

void BatchRunner::start(const QStringList &files, const NameAliases *aliases)
{
    // Told before anything starts, like the window: a preset asking for an encoder this ffmpeg
    // lacks is refused with the encoders it has, instead of failing in ffmpeg's words.
    EncoderCatalog &catalog = EncoderCatalog::instance();
    catalog.startFor({m_settings.presetCommand});
    if (catalog.started() && !catalog.isReady())
        connect(&catalog, &EncoderCatalog::ready, this, &BatchRunner::enqueueReady, Qt::UniqueConnection);

    m_items.reserve(size_t(files.size()));
    for (const QString &file : files) {
        const int index = int(m_items.size());
        Item item;
        item.job = std::make_unique<ConversionJob>(file, this);
        ConversionJob *job = item.job.get();
        if (aliases)
            job->setNamePath(aliases->nameFor(file));
        // Nobody is there to answer: what it would ask or tell goes to its output.
        job->setUnattended(true);
        m_items.push_back(std::move(item));
        connect(job, &ConversionJob::probed, this, &BatchRunner::enqueueReady);
        connect(job, &ConversionJob::stateChanged, this,
                [this, index](JobState state) { jobStateChanged(index, state); });
        connect(job, &ConversionJob::ended, this, [this, index] { jobEnded(index); });
        connect(job, &ConversionJob::progressed, this, [this, index](const ProgressLabels &labels) {
            if (labels.progressBar && m_items.at(size_t(index)).job->state() == JobState::Converting)
                emit fileProgress(index, *labels.progressBar);
        });
        connect(job, &ConversionJob::outputLines, this, [this, index](const QString &lines) {
            // ffmpeg's own output stays out of the way; the program's notes are told.
            for (const QString &line : lines.split(u'\n')) {
                if (line.startsWith(QLatin1String("--> ")))
                    emit fileNote(index, line.mid(4).trimmed());
            }
        });
        connect(job, &ConversionJob::warning, this,
                [this, index](const QString &text) { emit fileNote(index, text); });
    }
    finishIfDone();
}

void BatchRunner::enqueueReady()
{
    if (m_interrupted)
        return;
    const EncoderCatalog &catalog = EncoderCatalog::instance();
    if (catalog.started() && !catalog.isReady())
        return;
    QList<QPair<ConversionJob *, ConversionJob::Request>> ready;
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item &item = m_items[i];
        if (item.enqueued || item.outcome != Outcome::Pending || !item.job->probeEnded())
            continue;
        // The job has said why already.
        if (!item.job->inputRefusal().isEmpty()) {
            settle(int(i), Outcome::Failed);
            continue;
        }
        ConversionJob::Request request;
        request.presetCommand = m_settings.presetCommand;
        if (m_settings.hasRange()) {
            request.range = true;
            request.beginText = m_settings.from.isEmpty() ? QStringLiteral("00:00:00") : m_settings.from;
            if (!m_settings.to.isEmpty()) {
                request.endText = m_settings.to;
            } else if (item.job->probe().FInputDuration > 0) {
                request.endText = item.job->probe().FReadableInputDuration;
            } else {
                emit fileNote(int(i), QStringLiteral("The duration is unknown, so the range has no end"));
                settle(int(i), Outcome::Failed);
                continue;
            }
        }
        item.enqueued = true;
        ready.append({item.job.get(), request});
    }
    // Each file as soon as it is probed: a slow probe does not hold up the others.
    if (!ready.isEmpty())
        m_queue.enqueue(ready);
    finishIfDone();
}

void BatchRunner::jobStateChanged(int index, JobState state)
{
    Item &item = m_items.at(size_t(index));
    if (state == JobState::Converting) {
        emit fileStarted(index);
    } else if (state == JobState::Waiting && item.enqueued && item.outcome == Outcome::Pending) {
        // Out of the queue without a run: stopped, or its start refused. The queue notes why once
        // the start has returned, so the refusal is settled after that.
        if (m_interrupted) {
            settle(index, Outcome::NotStarted);
        } else {
            const Outcome outcome = item.job->startRefusal().isEmpty() ? Outcome::Refused : Outcome::Failed;
            QMetaObject::invokeMethod(this, [this, index, outcome] { settle(index, outcome); }, Qt::QueuedConnection);
        }
    }
}

void BatchRunner::jobEnded(int index)
{
    ConversionJob &job = *m_items.at(size_t(index)).job;
    switch (job.state()) {
    case JobState::Terminated:
        settle(index, Outcome::Converted);
        break;
    case JobState::Aborted: {
        // Half written: it must not pass for a finished conversion. Another's file is not told of.
        const ConversionJob::Removal removal = job.removeOwnOutput();
        if (removal == ConversionJob::Removal::Removed || removal == ConversionJob::Removal::CouldNotRemove)
            emit fileNote(index, job.removalNote(removal));
        if (removal == ConversionJob::Removal::Removed)
            ++m_removed;
        settle(index, Outcome::Aborted);
        break;
    }
    default:
        settle(index, Outcome::Failed);
        break;
    }
}

void BatchRunner::settle(int index, Outcome outcome)
{
    Item &item = m_items.at(size_t(index));
    if (item.outcome != Outcome::Pending)
        return;
    item.outcome = outcome;
    emit fileEnded(index, outcome);
    finishIfDone();
}

void BatchRunner::interrupt()
{
    if (m_interrupted || m_finished)
        return;
    m_interrupted = true;
    // First the queue: a run stopped here must not make room for the next one.
    m_queue.stop();
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item &item = m_items[i];
        if (item.outcome != Outcome::Pending)
            continue;
        if (item.job->state() == JobState::Converting)
            item.job->abort();
        else if (!item.job->writingOutput())
            settle(int(i), Outcome::NotStarted);
    }
    finishIfDone();
}

void BatchRunner::finishIfDone()
{
    if (m_finished)
        return;
    for (const Item &item : m_items) {
        if (item.outcome == Outcome::Pending)
            return;
    }
    m_finished = true;
    Summary summary;
    summary.interrupted = m_interrupted;
    summary.outputsRemoved = m_removed;
    for (const Item &item : m_items) {
        switch (item.outcome) {
        case Outcome::Converted: ++summary.converted; break;
        case Outcome::Failed: ++summary.failed; break;
        case Outcome::Refused: ++summary.refused; break;
        case Outcome::Aborted: ++summary.aborted; break;
        case Outcome::NotStarted: ++summary.notStarted; break;
        case Outcome::Pending: break;
        }
    }
    // Delivered from the event loop: whoever started the batch hears of its end after start()
    // or interrupt() has returned, even when nothing was left to run.
    QTimer::singleShot(0, this, [this, summary] { emit finished(summary); });
}

bool BatchRunner::outputInUse(const QString &outputIdentity, const ConversionJob *asker) const
{
    for (const Item &item : m_items) {
        const ConversionJob *job = item.job.get();
        if (job != asker && job->writingOutput() && job->outputIsFile()
            && OutputTarget::Identity(job->outputFilename()) == outputIdentity)
            return true;
    }
    return false;
}

quint64 BatchRunner::totalMemory() const
{
    quint64 sum = 0;
    for (const Item &item : m_items) {
        if (item.job->writingOutput())
            sum += item.job->conversionRunner()->MemoryUsage();
    }
    return sum;
}
