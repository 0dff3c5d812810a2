#pragma once

#include "engine/ConversionJob.h"
#include "engine/SessionTracker.h"
#include "records/SessionFile.h"
#include "core/FileLock.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <memory>

class ConversionSession;

// Keeps a session's job list on disk, so that a batch outlives a crash, a kill or a power cut:
// a job's start and end are written at once, every other change within about a second, never by
// the thread that runs the window, and the file goes when the user closes the program. It keeps
// the plan (the files, each one's preset, range and state); which output is whose, and whether it
// was finished, is the ledger's to say. One instance of the program keeps it; another one keeps
// nothing.
class SessionKeeper : public QObject, private SessionTracker
{
    Q_OBJECT
public:
    explicit SessionKeeper(ConversionSession &session, const QString &folder = SessionFile::Folder(),
                           QObject *parent = nullptr);
    // Waits for a write under way; the file stays as it was last written.
    ~SessionKeeper() override;

    // Takes the file for this instance; false when another instance has it.
    bool claim();
    bool claimed() const { return m_lock.isLocked(); }
    // Why the last claim failed, when it was not another instance's holding the file.
    const QString &claimError() const { return m_claimError; }

    // What the last run left, once claimed.
    struct Left
    {
        enum class Kind { Nothing, Jobs, Damaged };
        Kind kind = Kind::Nothing;
        QList<KeptJob> jobs;
        QString why;       // Damaged: what is wrong with it
        QString keptAside; // Damaged: where it was moved
    };
    // A damaged or unreadable file, or one of a newer version, is moved aside to "session.json.bad".
    Left takeLeft();

    // From now on every change of the session is written (at most once per interval).
    void start();
    // While held, changes wait to be written: the list left is being taken in again, and a write
    // would keep only the part taken so far. Released, what waited is written.
    void hold(bool held);
    void setInterval(int ms) { m_interval = ms; }
    // Writes the session as it is now and waits for the write: the program is being ended from
    // outside, and what it leaves must be restorable.
    bool writeNow();
    // Nothing is to be restored (the user closed the program, or chose not to restore): keeping
    // stops and the file goes.
    void discard();

    QString fileName() const;

    // A job as it is to be kept.
    static KeptJob Record(const ConversionJob *job);

signals:
    // A write has reached the disk.
    void written();
    // A write failed (told once per run; writing goes on).
    void writeFailed(const QString &reason);

private:
    // SessionTracker
    void jobAdded(ConversionJob *job) override;
    void jobRemoved(ConversionJob *job) override;
    void jobPlanChanged(ConversionJob *job) override;
    void jobStateChanged(ConversionJob *job, JobState state) override;
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override;

    void changed();
    // A start or an end: written now, or as soon as the write under way is done.
    void changedNow();
    void writeSnapshot();
    QList<KeptJob> snapshot() const;

    ConversionSession &m_session;
    QString m_folder;
    FileLock m_lock;
    QTimer m_timer;
    QThreadPool m_pool;
    QString m_claimError;
    bool m_keeping = false;
    bool m_failureTold = false;
    bool m_writing = false; // a write is on the pool
    QElapsedTimer m_lastWrite;
    int m_interval = 1000; // how long other changes may wait
    bool m_again = false;   // ... and another must follow it at once
    bool m_held = false;
    bool m_heldChange = false; // a change came while held
};
