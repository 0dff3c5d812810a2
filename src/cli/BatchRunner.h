#pragma once

#include "engine/ConversionSession.h"
#include "core/TimeRange.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

// Converts a list of files with one preset command, nobody watching: each file is a job of the
// runner's session, queued as soon as it is probed. The command line drives it; it only turns
// its settings into requests and the session's events into per-file outcomes. What it decides
// itself (a refusal before the queue, a file not started) its session tells like the rest, so
// that whoever follows the batch follows the session (registerTracker).
class BatchRunner : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString presetCommand;
        RangeTime from; // "hh:nn:ss[.fff]"; with `to`, an empty text means the beginning
        RangeTime to;   // "hh:nn:ss[.fff]"; with `from`, an empty text means each file's end
        int maxRunning = 1;
        QString outputFolder; // empty: beside each input
        // An output that exists counts as converted, unless the ledger shows it another input's,
        // or left unfinished by a killed run (then it is removed and converted again).
        bool skipExisting = false;
        bool hasRange() const { return !from.text.isEmpty() || !to.text.isEmpty(); }
    };
    using Summary = JobTally;

    explicit BatchRunner(const Settings &settings, QObject *parent = nullptr);
    ~BatchRunner() override;

    // Starts the batch; finished() comes once every file has its outcome. Paths are absolute; a
    // file whose name is not UTF-8 comes as a link with the name's bytes (JobSource::rawName).
    void start(const QStringList &files);
    void start(const QList<JobSource> &inputs);
    // Stops everything: no new run starts, running ones are aborted and their incomplete
    // outputs deleted. finished() follows once they have ended.
    void interrupt();

    ConversionSession &session() { return m_session; }
    int count() const { return int(m_files.size()); }
    const ConversionJob &job(int index) const { return *m_files.at(size_t(index)).job; }
    // The file's index in the batch; -1 for a job that is none of it.
    int indexOf(const ConversionJob *job) const;
    // Empty while the file has none yet.
    const std::optional<JobOutcome> &outcome(int index) const { return m_files.at(size_t(index)).outcome; }

signals:
    void finished(const BatchRunner::Summary &summary);

private:
    struct File
    {
        ConversionJob *job = nullptr;
        std::optional<JobOutcome> outcome;
        bool enqueued = false;
    };

    void enqueueReady();
    void settle(int index, const JobOutcome &outcome);
    void finishIfDone();

    Settings m_settings;
    ConversionSession m_session;
    std::vector<File> m_files;
    QHash<const ConversionJob *, int> m_index;
    bool m_interrupted = false;
    bool m_finished = false;
};
