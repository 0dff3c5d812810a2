/*
 * Keeps one small JSON file per output being written, so that a later run can tell whose work an
 * existing output is. begin() and seen() build an entry for this process and store it through
 * put(); judge(), end() and prune() load entries and compare them with the running processes and
 * the files on disk. The order of calls is begin(), then seen() once the output has an id, then
 * end(). The folder on disk is the shared state: the object itself holds only its path.
 */
#include "conversion/OutputJournal.h"

#include "conversion/SessionFile.h"

#include "conversion/OutputTarget.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// pathFor() ends its names with this and prune() filters by it, so a change here would orphan the
// entries already on disk.
const QString kSuffix = QStringLiteral(".json");

// An unreadable file and an empty one both come back as empty bytes, which the callers take as
// nothing known.
QByteArray readSmall(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(64 * 1024);
}

QString bootId()
{
    return QString::fromLatin1(readSmall(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

// When the process started, in clock ticks after boot; nothing when there is no such process.
std::optional<quint64> startTime(qint64 pid)
{
    // A default Entry has pid 0, so an entry without a usable pid stops here and never counts as
    // running.
    if (pid <= 0)
        return std::nullopt;
    const QByteArray stat = readSmall(QStringLiteral("/proc/%1/stat").arg(pid));
    // The name in parentheses may hold spaces and parentheses: the fields follow the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    // A process that is gone has no stat file: the read comes back empty, holds no ')' and ends
    // here.
    if (close < 0)
        return std::nullopt;
    // For "7 (a b) S 1 ..." the split starts at "S", so index 0 is field 3 and index 19 is field
    // 22.
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    // Field 22 of the file; the state (field 3) comes first here.
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields.at(kStartTime).toULongLong(&ok);
    return ok ? std::optional<quint64>(ticks) : std::nullopt;
}

// A rename reaches the disk with its folder.
void syncFolder(const QString &folder)
{
    // Best effort: if the folder cannot be opened, put() still reports success, as the entry
    // itself is already written and renamed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString OutputJournal::DefaultFolder()
{
    return SessionFile::Folder() + QStringLiteral("/writing");
}

OutputJournal::OutputJournal(const QString &folder)
    : m_folder(folder)
{
}

QString OutputJournal::pathFor(const QString &output) const
{
    // One entry per file, however it is named.
    const QByteArray key = QCryptographicHash::hash(OutputTarget::Identity(output).toUtf8(), QCryptographicHash::Sha1);
    // The hex digest is 40 characters without a slash, so an output path of any length or spelling
    // gives a valid file name.
    return m_folder + u'/' + QString::fromLatin1(key.toHex()) + kSuffix;
}

OutputJournal::Entry OutputJournal::Self(const QString &output)
{
    Entry entry;
    entry.output = output;
    entry.host = QSysInfo::machineHostName();
    entry.boot = bootId();
    entry.pid = QCoreApplication::applicationPid();
    // Zero stands for a start time that could not be read; Running() matches it only against a
    // process that really reports zero.
    entry.started = startTime(entry.pid).value_or(0);
    return entry;
}

// A pid counts only within one boot of one host, so those are compared first. The start time then
// rules out a reused pid: an entry with pid 500 started at tick 9000 does not match a process 500
// started at tick 12000.
bool OutputJournal::Running(const Entry &entry)
{
    if (entry.host != QSysInfo::machineHostName() || entry.boot != bootId())
        return false;
    const std::optional<quint64> started = startTime(entry.pid);
    return started && *started == entry.started;
}

bool OutputJournal::put(const Entry &entry, QString *error)
{
    // mkpath() also succeeds when the folder is already there, so each call may go through here.
    if (!QDir().mkpath(m_folder)) {
        //: Why an output being written could not be noted; %1 is a folder
        *error = QCoreApplication::translate("OutputJournal", "cannot make the folder %1").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The 64-bit values are stored as strings because a JSON number read as a double is exact only
    // up to 2^53. read() parses them back the same way.
    QJsonObject json{{QStringLiteral("output"), entry.output},
                     {QStringLiteral("host"), entry.host},
                     {QStringLiteral("boot"), entry.boot},
                     {QStringLiteral("pid"), entry.pid},
                     {QStringLiteral("started"), QString::number(entry.started)}};
    // Before seen() the two keys are left out altogether, and read() takes their absence as no
    // file id.
    if (entry.file) {
        json.insert(QStringLiteral("device"), QString::number(entry.file->device));
        json.insert(QStringLiteral("inode"), QString::number(entry.file->inode));
    }
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
    // QSaveFile writes a temporary file and renames it on commit(), so another instance reading
    // the entry meets the old text or the new one, not half of it.
    QSaveFile file(pathFor(entry.output));
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Qt 6.4's commit() may report success after a buffered write failed: each step is checked.
    // The entry must be on the disk before anything ffmpeg writes can be.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    // Must follow commit(): the fsync above covers the file's bytes, this one the rename that gave
    // it its name.
    syncFolder(m_folder);
    return true;
}

// Gives nothing only when the file cannot be opened. Broken JSON yields an entry with empty texts
// and zeros, which judge() reports as Unknown because its host is empty.
std::optional<OutputJournal::Entry> OutputJournal::read(const QString &entryPath)
{
    QFile f(entryPath);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(f.read(64 * 1024)).object();
    Entry entry;
    entry.output = json.value(QStringLiteral("output")).toString();
    entry.host = json.value(QStringLiteral("host")).toString();
    entry.boot = json.value(QStringLiteral("boot")).toString();
    entry.pid = json.value(QStringLiteral("pid")).toInteger();
    entry.started = json.value(QStringLiteral("started")).toString().toULongLong();
    bool deviceOk = false, inodeOk = false;
    const FileId file{json.value(QStringLiteral("device")).toString().toULongLong(&deviceOk),
                      json.value(QStringLiteral("inode")).toString().toULongLong(&inodeOk)};
    // A missing key reads as an empty string, which fails to parse; half an id is dropped, since
    // device and inode identify a file only together.
    if (deviceOk && inodeOk)
        entry.file = file;
    return entry;
}

// Replaces any earlier entry for the same output, and with it the file id that entry held.
bool OutputJournal::begin(const QString &output, QString *error)
{
    return put(Self(output), error);
}

// Rewrites the whole entry instead of editing the stored one, so the writer named is this process.
bool OutputJournal::seen(const QString &output, const FileId &file, QString *error)
{
    Entry entry = Self(output);
    entry.file = file;
    return put(entry, error);
}

std::optional<OutputJournal::Entry> OutputJournal::entry(const QString &output) const
{
    const QString path = pathFor(output);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<Entry> found = read(path);
    // Unreadable, it still says a run was writing the file.
    if (!found)
        found = Entry{};
    return found;
}

// The order of the tests matters: the pid means nothing on another host, and the file id decides
// only once the writer is known to be gone.
OutputJournal::Verdict OutputJournal::judge(const QString &output) const
{
    const std::optional<Entry> noted = entry(output);
    if (!noted)
        return Verdict::NoEntry;
    if (noted->host.isEmpty() || noted->host != QSysInfo::machineHostName())
        return Verdict::Unknown;
    if (Running(*noted))
        return Verdict::WriterAlive;
    if (!noted->file)
        return Verdict::Unknown;
    // The noted id is set here, so an output that yields no id compares unequal and counts as
    // Replaced.
    return File_Unit::IdOf(output) == noted->file ? Verdict::Interrupted : Verdict::Replaced;
}

// A finished run always drops its entry. An unfinished one keeps it while the output exists and
// either no id was noted or the id still matches; a missing or different file lets the entry go.
void OutputJournal::end(const QString &output, bool finished)
{
    if (!finished) {
        const std::optional<Entry> noted = entry(output);
        if (!noted)
            return;
        const std::optional<FileId> now = File_Unit::IdOf(output);
        // What the run left is kept noted for the next one, unless it is plainly not the run's.
        if (now && (!noted->file || *noted->file == *now))
            return;
    }
    forget(output);
}

// True also when there was no entry to remove; false means the entry is still there.
bool OutputJournal::forget(const QString &output)
{
    const QString path = pathFor(output);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

void OutputJournal::prune()
{
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files)) {
        const std::optional<Entry> noted = read(folder.filePath(name));
        // Every condition must hold before an entry goes. Unreadable entries have an empty output
        // and stay, and the last test keeps a file whose name does not belong to the output it
        // mentions.
        if (noted && !noted->output.isEmpty() && noted->host == QSysInfo::machineHostName() && !Running(*noted)
            && !QFileInfo::exists(noted->output) && pathFor(noted->output) == folder.filePath(name))
            QFile::remove(folder.filePath(name));
    }
}
