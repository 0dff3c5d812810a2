#include "records/OutputLedger.h"

#include "ffmpeg/OutputTarget.h"
#include "records/SessionFile.h"
#include "core/OwnFile.h"
#include "core/ProcessStartTime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <utility>

namespace {

const QString kSuffix = QStringLiteral(".json");
constexpr qint64 kMostBytes = 64 * 1024;

QByteArray readSmall(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(kMostBytes);
}

QString bootId()
{
    static const QString id = QString::fromLatin1(readSmall(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
    return id;
}

// The clock the file system stamps files with: a file made after this reading is never stamped
// earlier than it.
qint64 fileSystemNow()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// When the file at `path` was made, ns after the epoch; nothing where the file system does not say.
std::optional<qint64> birthOf(const QString &path)
{
    struct statx st {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &st) != 0
        || !(st.stx_mask & STATX_BTIME))
        return std::nullopt;
    return qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
}

QJsonObject fileJson(const OutputLedger::FileId &file)
{
    return {{QStringLiteral("device"), QString::number(file.device)}, {QStringLiteral("inode"), QString::number(file.inode)}};
}

std::optional<OutputLedger::FileId> fileFrom(const QJsonObject &json)
{
    bool deviceOk = false, inodeOk = false;
    const OutputLedger::FileId file{json.value(QStringLiteral("device")).toString().toULongLong(&deviceOk),
                                    json.value(QStringLiteral("inode")).toString().toULongLong(&inodeOk)};
    return deviceOk && inodeOk ? std::optional<OutputLedger::FileId>(file) : std::nullopt;
}

} // namespace

QString OutputLedger::DefaultFolder()
{
    return SessionFile::Folder() + QStringLiteral("/ledger");
}

OutputLedger::OutputLedger(const QString &folder)
    : m_folder(folder)
{
}

// A sync here would make every run's end wait for the disk, for a note that a power cut could
// only turn into a second conversion of an output that ffmpeg never synced either.
OutputLedger::~OutputLedger() = default;

void OutputLedger::flush()
{
    for (const QString &path : std::exchange(m_unsynced, {}))
        OwnFile::sync(path);
}

QString OutputLedger::pathFor(const QString &output) const
{
    // One entry per file, however it is named.
    const QByteArray key = QCryptographicHash::hash(OutputTarget::Identity(output).toUtf8(), QCryptographicHash::Sha1);
    return m_folder + u'/' + QString::fromLatin1(key.toHex()) + kSuffix;
}

OutputLedger::Input OutputLedger::InputOf(const QString &path, const QString &namePath)
{
    Input input;
    input.path = namePath.isEmpty() ? path : namePath;
    // A link standing for a name that is not UTF-8 holds the name's bytes.
    input.name = namePath.isEmpty() || namePath == path ? QByteArray() : File_Unit::LinkTarget(path);
    if (input.name.isEmpty())
        input.name = QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(input.path)));
    input.file = File_Unit::IdOf(path);
    return input;
}

bool OutputLedger::SameInput(const Input &a, const Input &b)
{
    if (a.file && b.file)
        return *a.file == *b.file;
    return !a.name.isEmpty() && a.name == b.name;
}

OutputLedger::Writer OutputLedger::Self()
{
    // The same for the whole life of the process: read once.
    static const Writer self = [] {
        Writer writer;
        writer.host = QSysInfo::machineHostName();
        writer.boot = bootId();
        writer.pid = QCoreApplication::applicationPid();
        writer.started = ProcessStartTime(writer.pid).value_or(0);
        return writer;
    }();
    return self;
}

bool OutputLedger::Running(const Writer &writer)
{
    if (writer.host != QSysInfo::machineHostName() || writer.boot != bootId())
        return false;
    const std::optional<quint64> started = ProcessStartTime(writer.pid);
    return started && *started == writer.started;
}

bool OutputLedger::put(const Entry &entry, QString *error, OwnFile::Sync sync)
{
    if (!QDir().mkpath(m_folder)) {
        //: Why an output being written could not be noted; %1 is a folder
        *error = QCoreApplication::translate("OutputJournal", "cannot make the folder %1").arg(m_folder);
        return false;
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QJsonObject json{{QStringLiteral("output"), entry.output},
                     {QStringLiteral("stage"), entry.stage == Stage::Finished ? QStringLiteral("finished")
                                                                              : QStringLiteral("writing")},
                     {QStringLiteral("input"), entry.input.path},
                     {QStringLiteral("inputName"), QString::fromLatin1(entry.input.name.toBase64())},
                     {QStringLiteral("host"), entry.writer.host},
                     {QStringLiteral("boot"), entry.writer.boot},
                     {QStringLiteral("pid"), entry.writer.pid},
                     {QStringLiteral("started"), QString::number(entry.writer.started)},
                     {QStringLiteral("begun"), QString::number(entry.begun)}};
    if (entry.input.file)
        json.insert(QStringLiteral("inputFile"), fileJson(*entry.input.file));
    if (entry.file)
        json.insert(QStringLiteral("file"), fileJson(*entry.file));
    // On the disk before anything ffmpeg writes can be, and before anything that trusts it.
    const SafeSave::Result saved = OwnFile::write(pathFor(entry.output), QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n',
                                                  sync);
    if (!saved.ok())
        *error = saved.reason;
    return saved.ok();
}

std::optional<OutputLedger::Entry> OutputLedger::read(const QString &entryPath)
{
    const OwnFile::Read got = OwnFile::read(entryPath, kMostBytes);
    if (got.status == OwnFile::Read::Status::Missing)
        return std::nullopt;
    // Unreadable or no file at all, it still says a run was writing the output.
    Entry entry;
    if (!got.ok())
        return entry;
    const QJsonObject json = QJsonDocument::fromJson(got.bytes).object();
    entry.output = json.value(QStringLiteral("output")).toString();
    entry.stage = json.value(QStringLiteral("stage")).toString() == QLatin1String("finished") ? Stage::Finished : Stage::Writing;
    entry.input.path = json.value(QStringLiteral("input")).toString();
    entry.input.name = QByteArray::fromBase64(json.value(QStringLiteral("inputName")).toString().toLatin1());
    entry.input.file = fileFrom(json.value(QStringLiteral("inputFile")).toObject());
    entry.writer.host = json.value(QStringLiteral("host")).toString();
    entry.writer.boot = json.value(QStringLiteral("boot")).toString();
    entry.writer.pid = json.value(QStringLiteral("pid")).toInteger();
    entry.writer.started = json.value(QStringLiteral("started")).toString().toULongLong();
    entry.begun = json.value(QStringLiteral("begun")).toString().toLongLong();
    entry.file = fileFrom(json.value(QStringLiteral("file")).toObject());
    return entry;
}

std::optional<OutputLedger::Entry> OutputLedger::begin(const QString &output, const Input &input, QString *error)
{
    Entry entry;
    entry.output = output;
    entry.input = input;
    entry.writer = Self();
    entry.begun = fileSystemNow();
    if (!put(entry, error))
        return std::nullopt;
    // The journal's commit that brought this entry to the disk brought the finished entries
    // written before it too: one wait for the disk, not one each.
    m_unsynced.clear();
    return entry;
}

bool OutputLedger::seen(Entry &entry, const FileId &file, QString *error)
{
    entry.file = file;
    // Not synced: should a power cut lose it, the file's birth after the entry still tells.
    return put(entry, error, OwnFile::Sync::No);
}

bool OutputLedger::end(Entry &entry, bool converted, QString *error)
{
    const std::optional<FileId> now = File_Unit::IdOf(entry.output);
    if (converted && now) {
        entry.stage = Stage::Finished;
        entry.file = now;
        QString ignored;
        if (!put(entry, error ? error : &ignored, OwnFile::Sync::No))
            return false;
        if (!m_unsynced.contains(pathFor(entry.output)))
            m_unsynced.append(pathFor(entry.output));
        return true;
    }
    // What the run left is kept noted for the next one, unless it is plainly not the run's.
    if (now && (!entry.file || *entry.file == *now))
        return true;
    return forget(entry.output);
}

std::optional<OutputLedger::Entry> OutputLedger::entry(const QString &output) const
{
    return read(pathFor(output));
}

OutputLedger::Verdict OutputLedger::judge(const QString &output, std::optional<Entry> *read) const
{
    const std::optional<Entry> noted = entry(output);
    if (read)
        *read = noted;
    if (!noted)
        return Verdict::NoEntry;
    const std::optional<FileId> now = File_Unit::IdOf(output);
    if (noted->stage == Stage::Finished)
        return now && noted->file == now ? Verdict::Finished : Verdict::Replaced;
    if (noted->writer.host.isEmpty() || noted->writer.host != QSysInfo::machineHostName())
        return Verdict::Unknown;
    if (Running(noted->writer))
        return Verdict::WriterAlive;
    if (noted->file)
        return now == noted->file ? Verdict::Interrupted : Verdict::Replaced;
    // Cut off between ffmpeg's making the file and its being noted: the entry came first, under
    // the output's lock and with no file there, so a file made after it is the writer's.
    const std::optional<qint64> born = now ? birthOf(output) : std::nullopt;
    if (born && noted->begun > 0 && *born >= noted->begun)
        return Verdict::Interrupted;
    return Verdict::Unknown;
}

bool OutputLedger::forget(const QString &output)
{
    const QString path = pathFor(output);
    return QFile::remove(path) || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
}

void OutputLedger::prune()
{
    const QDir folder(m_folder);
    // What a write cut off by a kill left beside the entries (a write takes milliseconds).
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-600);
    for (const QFileInfo &left : folder.entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::System | QDir::Hidden)) {
        if (left.lastModified() < stale)
            QFile::remove(left.filePath());
    }
    for (const QString &name : folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::System | QDir::Hidden)) {
        const std::optional<Entry> noted = read(folder.filePath(name));
        if (!noted || noted->output.isEmpty() || pathFor(noted->output) != folder.filePath(name))
            continue;
        const bool writerGone = noted->stage == Stage::Finished
                                || (noted->writer.host == QSysInfo::machineHostName() && !Running(noted->writer));
        if (writerGone && !File_Unit::IdOf(noted->output))
            QFile::remove(folder.filePath(name));
    }
}
