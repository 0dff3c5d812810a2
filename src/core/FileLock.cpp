#include "core/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::~FileLock()
{
    unlock();
}

FileLock::Result FileLock::tryLock(const QString &path)
{
    unlock();
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A link put there is replaced, never followed.
            if (errno == ELOOP && ::unlink(name.constData()) == 0)
                continue;
            return Result::Failed;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            if (::unlink(name.constData()) == 0)
                continue;
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::Held : Result::Failed;
        }
        // The holder before unlinks its file as it lets go: a lock on a file no longer at the path
        // holds nothing.
        struct stat named {};
        if (::lstat(name.constData(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            m_fd = fd;
            m_path = name;
            return Result::Locked;
        }
        ::close(fd);
    }
    return Result::Failed;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Unlinked while still held, so that nobody takes a lock on a file on its way out.
    ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
