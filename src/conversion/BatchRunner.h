#pragma once

#include "conversion/ConversionJob.h"
#include "conversion/ConversionQueue.h"
#include "conversion/ProbeQueue.h"
#include "core/NameAliases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Converts a list of files with one preset command, nobody watching: each file is a job, probed
// first and then run by a ConversionQueue at most maxRunning() at once, with the same command
// building, refusals and failure detection as in the window. The command line drives it.
class BatchRunner : public QObject, public JobContext
{
    Q_OBJECT
public:
    enum class Outcome {
        Pending,
        Converted,
        Failed,     // the run failed, or a start was refused for a missing encoder
        Refused,    // the output file was there already (or another file of the batch writes it)
        Aborted,    // interrupted while converting
        NotStarted  // interrupted before its turn
    };

    struct Settings
    {
        QString presetCommand;
        QString from; // "hh:nn:ss"; with `to`, empty means the beginning
        QString to;   // "hh:nn:ss"; with `from`, empty means each file's end
        int maxRunning = 1;
        bool hasRange() const { return !from.isEmpty() || !to.isEmpty(); }
    };

    struct Summary
    {
        int converted = 0;
        int failed = 0;
        int refused = 0;
        int aborted = 0;
        int notStarted = 0;
        int outputsRemoved = 0; // aborted runs' incomplete outputs deleted
        bool interrupted = false;
        bool allConverted() const { return failed + refused + aborted + notStarted == 0; }
    };

    explicit BatchRunner(const Settings &settings, QObject *parent = nullptr);
    ~BatchRunner() override;

    // Starts the batch; finished() comes once every file has its outcome. Paths are absolute;
    // those among `aliases`' links stand for the names it knows them by.
    void start(const QStringList &files, const NameAliases *aliases = nullptr);
    // Stops everything: no new run starts, running ones are aborted and their incomplete
    // outputs deleted. finished() follows once they have ended.
    void interrupt();

    int count() const { return int(m_items.size()); }
    const ConversionJob &job(int index) const { return *m_items.at(size_t(index)).job; }
    Outcome outcome(int index) const { return m_items.at(size_t(index)).outcome; }

    // JobContext
    ProbeQueue &probeQueue() override { return m_probeQueue; }
    bool outputInUse(const QString &outputIdentity, const ConversionJob *asker) const override;
    quint64 totalMemory() const override;

signals:
    // The file's conversion has started (its command and output are known).
    void fileStarted(int index);
    // Percent done (0..100); the job's progress() holds the elapsed and estimated times.
    void fileProgress(int index, int percent);
    // What the program itself says about the file (the command, a refusal, a failure's reason).
    void fileNote(int index, const QString &text);
    void fileEnded(int index, BatchRunner::Outcome outcome);
    void finished(const BatchRunner::Summary &summary);

private:
    struct Item
    {
        std::unique_ptr<ConversionJob> job;
        Outcome outcome = Outcome::Pending;
        bool enqueued = false;
    };

    void enqueueReady();
    void jobStateChanged(int index, JobState state);
    void jobEnded(int index);
    void settle(int index, Outcome outcome);
    void finishIfDone();

    Settings m_settings;
    ProbeQueue m_probeQueue;
    ConversionQueue m_queue;
    std::vector<Item> m_items;
    int m_removed = 0;
    bool m_interrupted = false;
    bool m_finished = false;
};
