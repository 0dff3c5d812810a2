#pragma once

#include "engine/JobSource.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

// Files waiting to be taken in (each becomes a job), taken in slices of a few milliseconds
// between turns of the event loop, so that a drop of thousands never holds the window up. Files
// appended while others wait go behind them, in order. Each travels whole (JobSource): what came
// with it is there when it is taken in.
class FileIntake : public QObject
{
    Q_OBJECT
public:
    // `takeOne` takes one file in (and deals with its own failures); false when it made nothing
    // of it (a file already there).
    using TakeOne = std::function<bool(const JobSource &)>;
    using Done = std::function<void(int taken)>;
    explicit FileIntake(TakeOne takeOne, QObject *parent = nullptr);

    static constexpr int kWholeBatch = 16;

    // Queues `files` and takes a first slice at once; a batch of at most kWholeBatch files with
    // none waiting before it is taken whole, so that it is in when this returns, as it always
    // was. `done` runs once the last of them has been taken (not when they are dropped), with
    // how many of them `takeOne` took.
    void append(const QList<JobSource> &files, Done done = {});
    // Files given by their paths alone.
    void append(const QStringList &paths, Done done = {});
    int waiting() const { return int(m_files.size()); }
    bool busy() const { return !m_files.empty(); }
    // While paused nothing is taken (a question is open whose answer may drop everything).
    void setPaused(bool paused);
    // Drops every waiting file and its `done`.
    void clear();
    // How long one slice may take, ms (at least one file is taken per slice).
    void setSliceMs(int ms) { m_sliceMs = qMax(0, ms); }

signals:
    // Around the files of one slice: a view lays itself out once per slice, not once per file.
    void sliceStarted();
    void sliceEnded();
    // The last waiting file has been taken.
    void drained();

private:
    // Takes files until the slice's time is up, but at least `atLeast` of them.
    void runSlice(int atLeast = 1);

    // What one append() is waiting for.
    struct Batch
    {
        Done done;
        int taken = 0;
    };
    struct Entry
    {
        JobSource file;
        std::shared_ptr<Batch> batch;
        bool last = false;
    };
    TakeOne m_takeOne;
    std::deque<Entry> m_files;
    QTimer m_next;
    int m_sliceMs = 12;
    bool m_paused = false;
    bool m_inSlice = false;
};
