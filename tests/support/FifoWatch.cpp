/*
 * Makes a FIFO, watches it for opens and keeps a thread waiting at its writing end until a reader
 * comes. The result is settled by stop(), which opened() and the destructor both call and which
 * does its work once.
 */
#include "FifoWatch.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray viaDescriptor(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

int openRetrying(const QByteArray &path, int flags)
{
    int fd;
    do
        fd = ::open(path.constData(), flags | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

FifoWatch::FifoWatch(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0)
        return;
    // O_PATH names the FIFO without really opening it, so this neither waits for a writer nor
    // needs one.
    m_pathFd = ::open(name.constData(), O_PATH | O_CLOEXEC);
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_pathFd < 0 || m_inotify < 0)
        return;
    m_watch = ::inotify_add_watch(m_inotify, viaDescriptor(m_pathFd).constData(), IN_OPEN);
    if (m_watch < 0)
        return;
    const QByteArray fifo = viaDescriptor(m_pathFd);
    // The thread gets its own copy of the path and touches no member, so it shares nothing with
    // stop().
    m_writer = std::thread([fifo] {
        const int fd = openRetrying(fifo, O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    });
}

FifoWatch::~FifoWatch()
{
    stop();
    if (m_inotify >= 0)
        ::close(m_inotify);
    if (m_pathFd >= 0)
        ::close(m_pathFd);
}

bool FifoWatch::opened()
{
    stop();
    return m_opened;
}

void FifoWatch::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    // Whatever opened it did so before now: its event is queued already.
    alignas(inotify_event) char buffer[4096];
    // Read before the reader below is opened, or that open would count as somebody else's. The
    // descriptor does not block, so an empty queue ends the loop.
    for (ssize_t n; (n = ::read(m_inotify, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(at)->len) {
            if (reinterpret_cast<inotify_event *>(at)->mask & IN_OPEN)
                m_opened = true;
        }
    }
    if (m_writer.joinable()) {
        // A reader of its own lets the waiting writer through.
        const int fd = openRetrying(viaDescriptor(m_pathFd), O_RDONLY | O_NONBLOCK);
        // The reader stays open until the join: closed sooner, it could be gone before the thread
        // reached its open, which would then wait forever.
        m_writer.join();
        if (fd >= 0)
            ::close(fd);
    }
}
