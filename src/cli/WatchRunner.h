#pragma once

#include "cli/BatchRunner.h"
#include "cli/ProgressPrinter.h"
#include "engine/FolderWatch.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <cstdio>
#include <memory>

// --watch: the files a FolderWatch hands on are converted in batches (BatchRunner, with its
// progress lines), one batch at a time; files that settle while one runs make the next. Each
// file's end goes back to the watch, which keeps it from being converted twice. It runs until a
// signal ends it: its conversions are stopped and their incomplete outputs removed, as a
// batch's are.
class WatchRunner : public QObject
{
    Q_OBJECT
public:
    WatchRunner(const BatchRunner::Settings &batch, const FolderWatch::Settings &watch, std::FILE *stream, bool terminal,
                QObject *parent = nullptr);
    ~WatchRunner() override;

    // False when the folder cannot be watched.
    bool start();
    // Ends the watch: finished() follows once the batch running has ended.
    void interrupt();
    FolderWatch &watch() { return m_watch; }

signals:
    void finished();

private:
    struct Settled
    {
        qint64 size = -1;
        qint64 mtimeNs = 0;
    };
    void take(const JobSource &source, qint64 size, qint64 mtimeNs);
    void startBatch();
    void batchEnded(const BatchRunner::Summary &summary);
    void fileEnded(ConversionJob *job, const JobOutcome &outcome);
    void tell(FolderWatch::Trouble kind, const QString &detail);

    BatchRunner::Settings m_batchSettings;
    FolderWatch m_watch;
    std::FILE *m_stream;
    bool m_terminal;
    QList<JobSource> m_pending;
    QHash<QString, Settled> m_files; // of the batch running and the pending, by path
    std::unique_ptr<BatchRunner> m_batch;
    std::unique_ptr<ProgressPrinter> m_printer;
    std::unique_ptr<BatchRunner> m_doneBatch; // the last one, until the next starts
    std::unique_ptr<ProgressPrinter> m_donePrinter;
    bool m_interrupted = false;
};
