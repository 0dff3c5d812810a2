#pragma once

#include <QByteArray>
#include <QString>

// An exclusive lock named by a file, held by this process until unlock(): the kernel's lock on the
// open file, which goes with its holder however the holder ends, so that no lock is ever stale
// (one a holder was killed while making included). The file goes with the lock.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    enum class Result { Locked, Held, Failed };
    // Held: another holder has it (in this process too). Failed: no lock could be made there.
    Result tryLock(const QString &path);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QByteArray m_path;
};
