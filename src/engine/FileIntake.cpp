/*
 * Feeds queued files to one callback in short slices, so that a long list leaves the event loop
 * free to turn. append() queues a batch and runs a slice at once; a zero timer then runs slice
 * after slice until the queue is empty, paused or cleared. The files of one append() share a
 * count, and its `done` is told that count after the slice in which the last of them was taken.
 */
#include "engine/FileIntake.h"

#include <QPointer>

#include <vector>

FileIntake::FileIntake(TakeOne takeOne, QObject *parent)
    : QObject(parent), m_takeOne(std::move(takeOne))
{
    m_next.setSingleShot(true);
    m_next.setInterval(0);
    connect(&m_next, &QTimer::timeout, this, [this] { runSlice(); });
}

void FileIntake::append(const QList<JobSource> &files, Done done)
{
    if (files.isEmpty()) {
        if (done)
            done(0);
        return;
    }
    const bool whole = m_files.empty() && files.size() <= kWholeBatch;
    auto batch = std::make_shared<Batch>();
    batch->done = std::move(done);
    for (const JobSource &file : files)
        m_files.push_back({file, batch, false});
    // `done` hangs on this entry alone, so clear() drops the callback along with the files.
    m_files.back().last = true;
    runSlice(whole ? int(files.size()) : 1);
}

void FileIntake::append(const QStringList &paths, Done done)
{
    QList<JobSource> files;
    files.reserve(paths.size());
    for (const QString &path : paths)
        files.append({path});
    append(files, std::move(done));
}

void FileIntake::setPaused(bool paused)
{
    m_paused = paused;
    if (!paused && busy())
        m_next.start();
}

void FileIntake::clear()
{
    m_files.clear();
    m_next.stop();
}

void FileIntake::runSlice(int atLeast)
{
    // A file taken in may open a nested event loop (a message box): the outer slice goes on
    // once it returns.
    if (m_paused || m_inSlice || m_files.empty())
        return;
    m_inSlice = true;
    QPointer<FileIntake> self(this);
    emit sliceStarted();
    QElapsedTimer clock;
    clock.start();
    std::vector<std::shared_ptr<Batch>> done;
    int taken = 0;
    // With 16 files and none waiting before them `atLeast` is 16, and the clock cannot end the
    // loop early; otherwise one file is taken and m_sliceMs decides on the rest.
    do {
        Entry entry = std::move(m_files.front());
        m_files.pop_front();
        const bool made = m_takeOne(entry.file);
        // The callback may have deleted this object: no member may be touched then.
        if (!self)
            return;
        entry.batch->taken += made ? 1 : 0;
        if (entry.last)
            done.push_back(std::move(entry.batch));
    } while (!m_files.empty() && !m_paused && (++taken < atLeast || clock.elapsed() < m_sliceMs));
    emit sliceEnded();
    if (!self)
        return;
    m_inSlice = false;
    // Told once the slice is laid out.
    for (const std::shared_ptr<Batch> &batch : done) {
        if (batch->done)
            batch->done(batch->taken);
        if (!self)
            return;
    }
    if (m_files.empty())
        emit drained();
    else if (!m_paused)
        m_next.start();
}
