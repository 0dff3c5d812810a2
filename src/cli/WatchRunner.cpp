#include "cli/WatchRunner.h"

#include "cli/StreamText.h"

#include <QCoreApplication>
#include <QTimer>

WatchRunner::WatchRunner(const BatchRunner::Settings &batch, const FolderWatch::Settings &watch, std::FILE *stream,
                         bool terminal, QObject *parent)
    : QObject(parent)
    , m_batchSettings(batch)
    , m_watch(watch)
    , m_stream(stream)
    , m_terminal(terminal)
{
    // Whatever the preset says, an output this program finished from this input counts as
    // converted, and one a killed run left is converted again: a restart redoes nothing.
    m_batchSettings.skipExisting = true;
    connect(&m_watch, &FolderWatch::settled, this, &WatchRunner::take);
    connect(&m_watch, &FolderWatch::trouble, this, &WatchRunner::tell);
}

WatchRunner::~WatchRunner()
{
    m_printer.reset();
    m_batch.reset();
    m_donePrinter.reset();
    m_doneBatch.reset();
}

bool WatchRunner::start()
{
    return m_watch.start();
}

void WatchRunner::tell(FolderWatch::Trouble kind, const QString &detail)
{
    QString text;
    switch (kind) {
    case FolderWatch::Trouble::NoInotify:
        //: --watch: %1 is the system's reason; the folder is then scanned every minute instead
        text = QCoreApplication::translate("WatchRunner", "inotify is not available (%1): new files are found by the rescans alone").arg(detail);
        break;
    case FolderWatch::Trouble::NoMoreWatches:
        //: --watch: %1 is a folder's path; keep fs.inotify.max_user_watches as it is
        text = QCoreApplication::translate("WatchRunner", "no more inotify watches (fs.inotify.max_user_watches): the files of %1 are found by the rescans alone").arg(detail);
        break;
    case FolderWatch::Trouble::RecordNotWritten:
        //: --watch: %1 is a file's path and the system's reason after " : "
        text = QCoreApplication::translate("WatchRunner", "cannot note what became of %1").arg(detail);
        break;
    }
    WriteText(m_stream, QStringLiteral("harvolt-video-converter: ") + text + u'\n');
}

void WatchRunner::take(const JobSource &source, qint64 size, qint64 mtimeNs)
{
    if (m_interrupted) {
        m_watch.finished(source.path, size, mtimeNs, false, false);
        return;
    }
    m_files.insert(source.path, {size, mtimeNs});
    m_pending.append(source);
    // The files settled in one look go together.
    if (!m_batch && m_pending.size() == 1)
        QTimer::singleShot(0, this, &WatchRunner::startBatch);
}

void WatchRunner::startBatch()
{
    if (m_batch || m_pending.isEmpty() || m_interrupted)
        return;
    m_donePrinter.reset();
    m_doneBatch.reset();
    m_batch = std::make_unique<BatchRunner>(m_batchSettings);
    m_printer = std::make_unique<ProgressPrinter>(*m_batch, m_stream, m_terminal);
    connect(&m_batch->session(), &ConversionSession::jobEnded, this, &WatchRunner::fileEnded);
    connect(m_batch.get(), &BatchRunner::finished, this, &WatchRunner::batchEnded);
    QList<JobSource> files;
    files.swap(m_pending);
    m_batch->start(files);
}

void WatchRunner::fileEnded(ConversionJob *job, const JobOutcome &outcome)
{
    const auto found = m_files.constFind(job->inputPath());
    if (found == m_files.constEnd())
        return;
    const Settled settled = *found;
    m_files.erase(found);
    using Kind = JobOutcome::Kind;
    // Stopped or never started: free to be converted by a later run.
    const bool recorded = outcome.kind != Kind::Aborted && outcome.kind != Kind::NotStarted;
    m_watch.finished(job->inputPath(), settled.size, settled.mtimeNs, outcome.kind == Kind::Converted, recorded);
}

void WatchRunner::batchEnded(const BatchRunner::Summary &summary)
{
    m_printer->printSummary(summary);
    // Kept until the next batch starts: this is the batch's own signal.
    m_donePrinter = std::move(m_printer);
    m_doneBatch = std::move(m_batch);
    if (m_interrupted) {
        emit finished();
        return;
    }
    if (!m_pending.isEmpty())
        QTimer::singleShot(0, this, &WatchRunner::startBatch);
}

void WatchRunner::interrupt()
{
    if (m_interrupted)
        return;
    m_interrupted = true;
    for (const JobSource &source : std::as_const(m_pending))
        m_files.remove(source.path);
    m_pending.clear();
    if (m_batch)
        m_batch->interrupt();
    else
        QTimer::singleShot(0, this, &WatchRunner::finished);
}
