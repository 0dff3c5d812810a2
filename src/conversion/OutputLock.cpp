/*
 * Guards an output with a lock file named by the hash of its identity. One object holds one lock
 * at most: tryLock() gives up the previous one first.
 */
#include "conversion/OutputLock.h"

#include "core/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QLockFile>

// Defined here, where QLockFile is a complete type, as the unique_ptr needs to delete it.
OutputLock::OutputLock() = default;

OutputLock::~OutputLock() = default;

namespace {

const QString kOutputs = QStringLiteral("outputs");

} // namespace

QString OutputLock::folder()
{
    return RuntimeFolder::Path(kOutputs);
}

bool OutputLock::tryLock(const QString &outputIdentity)
{
    unlock();
    const QString dir = RuntimeFolder::Make(kOutputs);
    if (dir.isEmpty())
        return true;
    const QByteArray name = QCryptographicHash::hash(outputIdentity.toUtf8(), QCryptographicHash::Sha1).toHex();
    auto lock = std::make_unique<QLockFile>(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".lock"));
    // A conversion may run for hours: only a dead holder makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    // Errors other than a held lock let the run go on, with m_lock empty and isLocked() false.
    return lock->error() != QLockFile::LockFailedError;
}

void OutputLock::unlock()
{
    m_lock.reset();
}

bool OutputLock::isLocked() const
{
    return m_lock && m_lock->isLocked();
}
