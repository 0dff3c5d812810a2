#include "app/SessionKeeper.h"

#include "engine/ConversionSession.h"
#include "core/OwnFile.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <utility>

namespace {

KeptJob::State keptState(const ConversionJob *job)
{
    switch (job->state()) {
    case JobState::Waiting: return KeptJob::State::Waiting;
    case JobState::Queued: return KeptJob::State::Queued;
    case JobState::Converting: return KeptJob::State::Converting;
    case JobState::Aborted: return KeptJob::State::Aborted;
    case JobState::Terminated: return KeptJob::State::Converted;
    case JobState::Failed: return KeptJob::State::Failed;
    }
    return KeptJob::State::Waiting;
}

} // namespace

SessionKeeper::SessionKeeper(ConversionSession &session, const QString &folder, QObject *parent)
    : QObject(parent), m_session(session), m_folder(folder)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SessionKeeper::writeSnapshot);
    // One write at a time, in order: a newer list never lands under an older one.
    m_pool.setMaxThreadCount(1);
}

SessionKeeper::~SessionKeeper()
{
    m_pool.waitForDone();
}

QString SessionKeeper::fileName() const
{
    return m_folder + QStringLiteral("/session.json");
}

bool SessionKeeper::claim()
{
    if (claimed())
        return true;
    m_claimError.clear();
    if (!QDir().mkpath(m_folder)) {
        //: Why the list of files cannot be kept; %1 is a folder
        m_claimError = tr("the folder %1 cannot be made").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Held for as long as the program runs; a holder that died, however, holds nothing.
    switch (m_lock.tryLock(m_folder + QStringLiteral("/session.lock"))) {
    case FileLock::Result::Locked: return true;
    case FileLock::Result::Held: return false;
    case FileLock::Result::Failed: break;
    }
    //: Why the list of files cannot be kept; %1 is a folder
    m_claimError = tr("the folder %1 cannot be written").arg(m_folder);
    return false;
}

SessionKeeper::Left SessionKeeper::takeLeft()
{
    Left left;
    if (!claimed())
        return left;
    // A FIFO put in its place would never answer, a link would read another file: only a file is read.
    const OwnFile::Read read = OwnFile::read(fileName(), 256 * 1024 * 1024);
    if (read.status == OwnFile::Read::Status::Missing)
        return left;
    std::optional<QList<KeptJob>> jobs;
    if (!read.ok())
        left.why = read.reason;
    else
        jobs = SessionFile::FromJson(read.bytes, &left.why);
    if (!jobs) {
        left.kind = Left::Kind::Damaged;
        left.keptAside = fileName() + QStringLiteral(".bad");
        QFile::remove(left.keptAside);
        if (!QFile::rename(fileName(), left.keptAside)) {
            // Never offered again, whatever becomes of it.
            QFile::remove(fileName());
            left.keptAside.clear();
        }
        return left;
    }
    left.jobs = *jobs;
    left.kind = left.jobs.isEmpty() ? Left::Kind::Nothing : Left::Kind::Jobs;
    return left;
}

void SessionKeeper::start()
{
    if (!claimed() || m_keeping)
        return;
    m_keeping = true;
    m_session.registerTracker(this);
    changed();
}

void SessionKeeper::jobAdded(ConversionJob *)
{
    changed();
}

void SessionKeeper::jobRemoved(ConversionJob *)
{
    changed();
}

void SessionKeeper::jobPlanChanged(ConversionJob *)
{
    changed();
}

void SessionKeeper::jobStateChanged(ConversionJob *, JobState state)
{
    // A start and an end decide what a restore does with the file: they are written at once.
    if (state == JobState::Queued || state == JobState::Waiting)
        changed();
    else
        changedNow();
}

void SessionKeeper::jobEnded(ConversionJob *, const JobOutcome &)
{
    changedNow();
}

void SessionKeeper::hold(bool held)
{
    m_held = held;
    if (!held && std::exchange(m_heldChange, false))
        changedNow();
}

void SessionKeeper::changed()
{
    if (m_keeping && m_held) {
        m_heldChange = true;
        return;
    }
    if (m_keeping && !m_timer.isActive())
        m_timer.start(m_interval);
}

void SessionKeeper::changedNow()
{
    if (!m_keeping)
        return;
    if (m_held) {
        m_heldChange = true;
        return;
    }
    if (m_writing) {
        m_again = true;
        return;
    }
    // A queue of files that take milliseconds each would otherwise rewrite the whole list for
    // every start and end: such writes come a tenth of a second apart at most.
    constexpr int kSpacingMs = 100;
    const qint64 since = m_lastWrite.isValid() ? m_lastWrite.elapsed() : kSpacingMs;
    if (since < kSpacingMs) {
        const int wait = int(kSpacingMs - since);
        if (!m_timer.isActive() || m_timer.remainingTime() > wait)
            m_timer.start(wait);
        return;
    }
    m_timer.stop();
    writeSnapshot();
}

KeptJob SessionKeeper::Record(const ConversionJob *job)
{
    // Made whole in place: a list of thousands is gathered on the window's thread.
    const KeptJob::State state = keptState(job);
    const bool ended = state == KeptJob::State::Converted || state == KeptJob::State::Failed;
    return KeptJob{job->namePath(),
                   job->hasNamePath() ? File_Unit::LinkTarget(job->inputPath()) : QByteArray(),
                   job->sourceRoot(),
                   job->plan(),
                   state,
                   state == KeptJob::State::Failed ? job->failureReason() : QString(),
                   job->outputFilename(),
                   ended ? job->outcome().measures : OutputMeasures()};
}

QList<KeptJob> SessionKeeper::snapshot() const
{
    QList<KeptJob> jobs;
    jobs.reserve(m_session.jobs().size());
    for (const ConversionJob *job : m_session.jobs())
        jobs.append(Record(job));
    return jobs;
}

void SessionKeeper::writeSnapshot()
{
    if (!m_keeping)
        return;
    if (m_held) {
        m_heldChange = true;
        return;
    }
    // The list is gathered here (cheap: its texts are shared), and made into JSON and written on
    // the pool's thread.
    const QList<KeptJob> jobs = snapshot();
    const QString path = fileName();
    QPointer<SessionKeeper> self(this);
    m_writing = true;
    m_lastWrite.start();
    m_pool.start([jobs, path, self] {
        const SafeSave::Result saved = OwnFile::write(path, SessionFile::ToJson(jobs), OwnFile::Sync::No);
        QMetaObject::invokeMethod(
            self.data(),
            [self, saved, path] {
                if (!self)
                    return;
                self->m_writing = false;
                if (!self->m_keeping)
                    return;
                if (saved.ok())
                    emit self->written();
                else if (!std::exchange(self->m_failureTold, true))
                    emit self->writeFailed(SafeSave::ErrorText(path, saved));
                if (std::exchange(self->m_again, false))
                    self->changedNow();
            },
            Qt::QueuedConnection);
    });
}

bool SessionKeeper::writeNow()
{
    if (!m_keeping)
        return false;
    // The file still holds the whole list left, which a part taken in would replace.
    if (m_held)
        return true;
    m_timer.stop();
    m_pool.waitForDone();
    return OwnFile::write(fileName(), SessionFile::ToJson(snapshot()), OwnFile::Sync::No).ok();
}

void SessionKeeper::discard()
{
    m_keeping = false;
    m_timer.stop();
    m_session.unregisterTracker(this);
    m_pool.waitForDone();
    if (claimed())
        QFile::remove(fileName());
}
