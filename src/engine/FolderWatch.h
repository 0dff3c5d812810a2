#pragma once

#include "core/SettleRule.h"
#include "engine/JobSource.h"
#include "records/OutputLedger.h"
#include "records/WatchRecord.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSocketNotifier;

// A folder whose new video and audio files are to be converted: every file that appears below it
// (new subfolders too) is handed on once it has settled (SettleRule), whatever its name said
// while it was coming (a download's ".part" waits for its final name). inotify tells of new files
// at once; a rescan every minute (and after the kernel's queue overflowed) finds what inotify
// cannot see, such as files written over NFS by another machine. Never handed on: the program's
// own outputs (the ledger names them as outputs; the output folder is not walked), a file
// converted before or that failed as it is now (WatchRecord), a file handed on and not finished.
// What it keeps in memory is the folders watched and the files still settling.
class FolderWatch : public QObject
{
    Q_OBJECT
public:
    enum class Trouble {
        NoInotify,       // inotify_init1 failed (detail: why): rescans alone
        NoMoreWatches,   // the user's inotify watches are used up (detail: the folder): rescans find its files
        RecordNotWritten // what became of a file could not be noted (detail: the file, then why)
    };
    struct Settings
    {
        QString folder;       // absolute
        QString outputFolder; // empty: outputs beside the inputs
        qint64 settleMs = 10000;
        qint64 rescanMs = 60000;
        bool inotify = true;  // false: rescans alone
        QString ledgerFolder = OutputLedger::DefaultFolder();
        QString recordFolder = WatchRecord::DefaultFolder();
    };

    explicit FolderWatch(const Settings &settings, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Watches and scans the folder; false when it is no folder that can be read.
    bool start();
    // Whether inotify watches the folder (else rescans alone find its files).
    bool usesInotify() const { return m_inotify >= 0; }
    // The end of a file handed on: noted for good when `converted`, else it waits for a change.
    // `recorded` false (stopped, not started): it may be handed on again later.
    void finished(const QString &path, qint64 size, qint64 mtimeNs, bool converted, bool recorded = true);
    // Walks the whole folder again.
    void rescan();
    int settling() const { return int(m_settling.size()); }
    const Settings &settings() const { return m_settings; }

signals:
    // Settled: to be converted, as it was (size, time) when it settled.
    void settled(const JobSource &source, qint64 size, qint64 mtimeNs);
    // Something could not be done; `detail` is the system's words, or the folder or file concerned.
    void trouble(FolderWatch::Trouble kind, const QString &detail);

private:
    void readEvents();
    void tick();
    // A file that may be new; `created` when just made or moved in.
    void consider(const QString &path);
    void watchTree(const QString &folder, bool scanFiles);
    void addWatch(const QString &folder);
    bool leftOut(const QString &folder) const;
    bool ownOutput(const QString &path) const;

    Settings m_settings;
    QString m_output; // the output folder's canonical path, when it is below the folder
    OutputLedger m_ledger;
    WatchRecord m_record;
    int m_inotify = -1;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QString> m_watched; // inotify's watch descriptors and their folders
    QHash<QString, SettleRule> m_settling;
    QSet<QString> m_handed; // handed on, not finished
    QTimer m_tick;
    QTimer m_rescan;
    QElapsedTimer m_clock;
};
