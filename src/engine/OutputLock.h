#pragma once

#include "core/FileLock.h"

#include <QString>

// Held while a run writes an output file, so that two instances of the program never write one
// file at once. The lock lives in the user's runtime folder, not beside the user's files; a lock
// whose holder has died is free, however it died.
class OutputLock
{
public:
    OutputLock();
    ~OutputLock();
    OutputLock(const OutputLock &) = delete;
    OutputLock &operator=(const OutputLock &) = delete;

    // False when another process holds the lock of that output (its OutputTarget::Identity).
    // A lock that cannot be made at all (no runtime folder) does not stop the run.
    bool tryLock(const QString &outputIdentity);
    void unlock();
    bool isLocked() const;

    // Where the locks are kept.
    static QString folder();

private:
    FileLock m_lock;
};
