/*
 * Finds files below a folder and emits settled() for those that have stopped changing and turn out
 * to be media. Inotify events and the periodic rescan both lead to consider(), which puts a path
 * in m_settling; tick() then feeds its rule until the file settles or is given up. A path handed
 * on stays in m_handed, and is passed over, until finished() is called for it. Connect the signals
 * before start(), which can already emit trouble().
 */
#include "engine/FolderWatch.h"

#include "core/MediaScan.h"
#include "process/OpenWriters.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_MODIFY | IN_DELETE_SELF | IN_ONLYDIR;

struct Stat
{
    // Stays -1 when the path could not be looked up, which tells it from an empty file.
    qint64 size = -1;
    qint64 mtimeNs = 0;
    bool regular = false;
};

Stat statOf(const QString &path)
{
    struct stat st {};
    Stat found;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return found;
    found.regular = S_ISREG(st.st_mode);
    found.size = qint64(st.st_size);
    found.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return found;
}

// Known by its name alone as a type that is neither video nor audio (a picture, a text).
bool otherTypeByName(const QString &path)
{
    static thread_local QMimeDatabase types;
    // MatchExtension reads nothing from the file. A name that tells nothing gives the default type
    // and is not ruled out here: isMediaFile() decides in tick(), once the file has settled.
    const QMimeType type = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() && !MediaScan::isMediaType(type) && !MediaScan::isMediaExtension(path);
}

} // namespace

FolderWatch::FolderWatch(const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_ledger(settings.ledgerFolder)
    , m_record(settings.recordFolder)
{
    m_clock.start();
    // Often enough that a settled file waits little past its settle time.
    m_tick.setInterval(int(qBound(qint64(100), m_settings.settleMs / 4, qint64(1000))));
    connect(&m_tick, &QTimer::timeout, this, &FolderWatch::tick);
    m_rescan.setInterval(int(qMax(qint64(100), m_settings.rescanMs)));
    connect(&m_rescan, &QTimer::timeout, this, &FolderWatch::rescan);
}

FolderWatch::~FolderWatch()
{
    if (m_inotify >= 0)
        ::close(m_inotify);
}

bool FolderWatch::start()
{
    const QFileInfo folder(m_settings.folder);
    if (!folder.isDir() || !folder.isReadable())
        return false;
    // Canonical, as the output path below is, so that the two can be compared as text even when
    // given through links.
    m_settings.folder = folder.canonicalFilePath();
    if (!m_settings.outputFolder.isEmpty()) {
        const QString output = QFileInfo(m_settings.outputFolder).canonicalFilePath();
        // The added slash keeps /in2 from passing as a folder below /in.
        if (!output.isEmpty() && (output == m_settings.folder || output.startsWith(m_settings.folder + u'/')))
            m_output = output;
    }
    if (m_settings.inotify) {
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify < 0) {
            emit trouble(Trouble::NoInotify, QString::fromLocal8Bit(strerror(errno)));
        } else {
            m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
        }
    }
    // The files there at the start count too, once.
    watchTree(m_settings.folder, true);
    m_tick.start();
    m_rescan.start();
    return true;
}

bool FolderWatch::leftOut(const QString &folder) const
{
    return !m_output.isEmpty() && (folder == m_output || folder.startsWith(m_output + u'/'));
}

void FolderWatch::addWatch(const QString &folder)
{
    if (m_inotify < 0)
        return;
    // Each rescan comes here again: for a folder already watched inotify returns the same
    // descriptor, so its entry is overwritten, not doubled.
    const int wd = ::inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), kFolderEvents);
    if (wd >= 0)
        m_watched.insert(wd, folder);
    else if (errno == ENOSPC)
        emit trouble(Trouble::NoMoreWatches, folder);
}

void FolderWatch::watchTree(const QString &folder, bool scanFiles)
{
    if (leftOut(folder))
        return;
    // Watched before it is listed: a file made in between shows up in the listing, the events or
    // both, and consider() ignores a second sighting.
    addWatch(folder);
    QDir dir(folder);
    // Hidden files and folders are left out, as are links to folders.
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // A link back to a parent folder would send this recursion round in circles.
            if (!entry.isSymLink())
                watchTree(entry.absoluteFilePath(), scanFiles);
        } else if (scanFiles) {
            consider(entry.absoluteFilePath());
        }
    }
}

void FolderWatch::rescan()
{
    watchTree(m_settings.folder, true);
}

bool FolderWatch::ownOutput(const QString &path) const
{
    return m_ledger.entry(path).has_value();
}

void FolderWatch::consider(const QString &path)
{
    if (m_settling.contains(path) || m_handed.contains(path))
        return;
    const QString name = QFileInfo(path).fileName();
    if (SettleRule::IsPartialName(name) || otherTypeByName(name))
        return;
    const Stat st = statOf(path);
    if (!st.regular)
        return;
    // The record is asked with the present size and time, so a file changed since it was noted can
    // be taken up again.
    if (ownOutput(path) || m_record.done(path, st.size, st.mtimeNs))
        return;
    m_settling.insert(path, SettleRule(m_settings.settleMs));
}

void FolderWatch::readEvents()
{
    // Event headers are read in place, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // Records vary in length: `len` counts the name with its padding, and is 0 when the
            // event concerns the watched folder itself. The step comes before the checks, as
            // several of them continue.
            at += ssize_t(sizeof(inotify_event) + event->len);
            // The kernel dropped events and does not say which, so only a full walk can find their
            // files.
            if (event->mask & IN_Q_OVERFLOW) {
                rescan();
                continue;
            }
            if (event->mask & IN_IGNORED) {
                m_watched.remove(event->wd);
                continue;
            }
            const auto folder = m_watched.constFind(event->wd);
            if (folder == m_watched.constEnd() || event->len == 0)
                continue;
            const QString name = QFile::decodeName(event->name);
            // Built before watchTree() is called, which inserts into m_watched and may invalidate
            // `folder`.
            const QString path = *folder + u'/' + name;
            if (event->mask & IN_ISDIR) {
                // A new folder's files may have come before its watch.
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) && !name.startsWith(u'.'))
                    watchTree(path, true);
                continue;
            }
            // A write goes on: the tick looks at the file it knows of.
            if (event->mask & (IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE))
                consider(path);
        }
    }
}

void FolderWatch::tick()
{
    if (m_settling.isEmpty())
        return;
    const qint64 now = m_clock.elapsed();
    // Who writes is asked only of the files quiet long enough: a look at every process.
    QSet<QString> quiet;
    for (auto it = m_settling.cbegin(); it != m_settling.cend(); ++it) {
        if (it->quietLongEnough(now))
            quiet.insert(it.key());
    }
    const QSet<QString> writing = OpenWriters::Writing(quiet);
    QList<std::pair<QString, Stat>> ready;
    for (auto it = m_settling.begin(); it != m_settling.end();) {
        const Stat st = statOf(it.key());
        SettleRule::Look look{st.regular ? st.size : -1, st.mtimeNs, writing.contains(it.key()), now};
        const SettleRule::Verdict verdict = it->feed(look);
        if (verdict == SettleRule::Verdict::Waiting) {
            ++it;
            continue;
        }
        if (verdict == SettleRule::Verdict::Settled)
            ready.append({it.key(), st});
        it = m_settling.erase(it);
    }
    // Handed on only after the loop above: a receiver may call rescan(), and an insert into
    // m_settling would upset the iterator.
    for (const auto &[path, st] : ready) {
        // Asked again, as the ledger may have gained this output while it settled.
        if (ownOutput(path))
            continue;
        if (!MediaScan::isMediaFile(path)) {
            // Not looked at again until it changes.
            finished(path, st.size, st.mtimeNs, false);
            continue;
        }
        // Entered before the signal, so that a receiver calling finished() at once finds it there
        // to remove.
        m_handed.insert(path);
        emit settled(JobSource{path, QByteArray(), m_settings.folder}, st.size, st.mtimeNs);
    }
}

// `size` and `mtimeNs` should be those settled() gave: consider() asks the record with the file's
// present ones, so a file rewritten during its conversion counts as changed.
void FolderWatch::finished(const QString &path, qint64 size, qint64 mtimeNs, bool converted, bool recorded)
{
    m_handed.remove(path);
    // The path is merely let go: the next rescan or event can bring it back to consider().
    if (!recorded)
        return;
    QString error;
    if (!m_record.note(path, {size, mtimeNs, converted}, &error))
        emit trouble(Trouble::RecordNotWritten, path + QStringLiteral(" : ") + error);
}
