/*
 * Turns an output's identity into the name of a lock file in the runtime folder and holds that
 * file through FileLock, one output at a time.
 */
#include "engine/OutputLock.h"

#include "core/RuntimeFolder.h"

#include <QCryptographicHash>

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
    m_lock.unlock();
    const QString dir = RuntimeFolder::Make(kOutputs);
    // True here comes without a lock, so isLocked stays false.
    if (dir.isEmpty())
        return true;
    // The hash gives a short name of hex digits, whatever characters or length the identity has.
    const QByteArray name = QCryptographicHash::hash(outputIdentity.toUtf8(), QCryptographicHash::Sha1).toHex();
    // A lock that cannot be made at all does not stop the run.
    return m_lock.tryLock(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".lock")) != FileLock::Result::Held;
}

void OutputLock::unlock()
{
    m_lock.unlock();
}

bool OutputLock::isLocked() const
{
    return m_lock.isLocked();
}
