#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A FIFO made at a path, and whether anything opened it. The kernel tells every open (inotify),
// so nothing depends on timing; a thread waits to open its writing end, so that a reader that
// opens it gets its end of file at once instead of hanging the test. The FIFO is reached through
// a descriptor of its own, so it is still watched after another file takes its name.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool made() const { return m_watch >= 0; }
    // Whether anything opened the FIFO since it was made; watching stops.
    bool opened();

private:
    void stop();

    int m_pathFd = -1;
    int m_inotify = -1;
    int m_watch = -1;
    bool m_opened = false;
    bool m_stopped = false;
    std::thread m_writer;
};
