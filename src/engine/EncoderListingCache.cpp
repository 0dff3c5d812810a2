/*
 * Keeps a program's encoder listing in a JSON file and hands it back while what it came from is
 * unchanged. CodeOf turns the memory map of the running process into stamps, Save writes these
 * with the lines and the loader's environment, and Load stamps the same paths afresh and compares.
 * CodeOf has to run while the process lives, since its map under /proc goes with it. The file is
 * the state that Save and Load share, and a failed check gives no listing, so the caller lists
 * again.
 */
#include "engine/EncoderListingCache.h"

#include "core/OwnFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <sys/stat.h>

namespace EncoderListingCache {

namespace {

// A listing is some tens of KB; a file much larger than that is none of ours.
constexpr qint64 kMostBytes = 1024 * 1024;
// Load refuses a file with another number. Zero would not do here: toInt() gives 0 for a missing
// field, so a damaged file would pass.
constexpr int kFormat = 1;
const QString kLoaderCache = QStringLiteral("/etc/ld.so.cache");

// Widened to 64 bits before multiplying: 5 s and 20 ns give 5000000020, already too large for 32
// bits.
qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// An unset variable and an empty one both come out as an empty string, so going from one to the
// other keeps the listing.
QJsonObject loaderEnvironment()
{
    QJsonObject env;
    for (const char *name : {"LD_LIBRARY_PATH", "LD_PRELOAD"})
        env.insert(QLatin1String(name), QString::fromLocal8Bit(qgetenv(name)));
    return env;
}

// Hashing the path gives a file name of fixed length without slashes, one for each program path;
// saving again for the same path aims at the same file.
QString fileFor(const QString &folder, const QString &program)
{
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(program), QCryptographicHash::Sha1).toHex();
    return folder + QStringLiteral("/encoders-") + QString::fromLatin1(key) + QStringLiteral(".json");
}

// Numbers go in as text because a double is exact only up to 2^53, and present-day times in
// nanoseconds are far beyond that. A missing file gets its path alone, and stampFrom reads the
// absence of "inode" as exists = false.
QJsonObject stampJson(const Stamp &s)
{
    QJsonObject json{{QStringLiteral("path"), s.path}};
    if (s.exists) {
        json.insert(QStringLiteral("device"), QString::number(s.device));
        json.insert(QStringLiteral("inode"), QString::number(s.inode));
        json.insert(QStringLiteral("size"), QString::number(s.size));
        json.insert(QStringLiteral("modified"), QString::number(s.modified));
        json.insert(QStringLiteral("changed"), QString::number(s.changed));
    }
    return json;
}

Stamp stampFrom(const QJsonObject &json)
{
    Stamp s;
    s.path = json.value(QStringLiteral("path")).toString();
    s.exists = json.contains(QStringLiteral("inode"));
    if (s.exists) {
        s.device = json.value(QStringLiteral("device")).toString().toULongLong();
        s.inode = json.value(QStringLiteral("inode")).toString().toULongLong();
        s.size = json.value(QStringLiteral("size")).toString().toLongLong();
        s.modified = json.value(QStringLiteral("modified")).toString().toLongLong();
        s.changed = json.value(QStringLiteral("changed")).toString().toLongLong();
    }
    return s;
}

} // namespace

QString DefaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/encoders");
}

// When stat fails the stamp keeps exists = false and zeros, so two stamps of a path missing both
// times are equal.
Stamp StampOf(const QString &path)
{
    Stamp s;
    s.path = path;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modified = nanoseconds(st.st_mtim);
    s.changed = nanoseconds(st.st_ctim);
    return s;
}

std::optional<QList<Stamp>> CodeOf(quint32 processId, const QString &program)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(processId));
    if (program.isEmpty() || !maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "start-end perms offset major:minor inode path": the files mapped executable are the code.
    QStringList paths;
    QSet<QString> seen;
    QHash<QString, quint64> inodes;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || !fields.at(1).contains('x') || !fields.at(5).startsWith('/'))
            continue;
        // Cut from the raw line, since simplified() would merge repeated spaces inside a path.
        // From "7f10-7f20 r-xp 0 08:01 42 /lib/a  b.so" the fields give inode 42, and the first "
        // /" starts the path "/lib/a  b.so".
        const QString path = QFile::decodeName(line.mid(line.indexOf(" /") + 1));
        // A file replaced while it ran: what it was cannot be stamped any more.
        if (path.endsWith(QLatin1String(" (deleted)")))
            return std::nullopt;
        if (seen.contains(path))
            continue;
        seen.insert(path);
        paths << path;
        inodes.insert(path, fields.at(4).toULongLong());
    }
    // A script, or one that started another program: the binary that listed is not known by name.
    if (!seen.contains(program))
        return std::nullopt;
    QList<Stamp> code;
    QStringList folders;
    for (const QString &path : std::as_const(paths)) {
        const Stamp s = StampOf(path);
        // The inode in the map is that of the file really loaded; a different one at the path now
        // would stamp a file that had no part in the listing.
        if (!s.exists || s.inode != inodes.value(path))
            return std::nullopt;
        code << s;
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString &folder : std::as_const(folders))
        code << StampOf(folder);
    // Stamped even if missing: should it appear later, the stamps differ and the listing is
    // dropped.
    code << StampOf(kLoaderCache);
    return code;
}

std::optional<QStringList> Load(const QString &program, const QString &folder)
{
    if (program.isEmpty() || folder.isEmpty())
        return std::nullopt;
    const OwnFile::Read got = OwnFile::read(fileFor(folder, program), kMostBytes);
    if (!got.ok())
        return std::nullopt;
    // Bytes that don't parse give an empty object, which the format check below turns away.
    const QJsonObject json = QJsonDocument::fromJson(got.bytes).object();
    if (json.value(QStringLiteral("format")).toInt() != kFormat || json.value(QStringLiteral("program")).toString() != program
        || json.value(QStringLiteral("environment")).toObject() != loaderEnvironment())
        return std::nullopt;
    const QJsonArray code = json.value(QStringLiteral("code")).toArray();
    // With no stamps the loop below would check nothing and accept the listing.
    if (code.isEmpty())
        return std::nullopt;
    for (const QJsonValue &kept : code) {
        const Stamp s = stampFrom(kept.toObject());
        if (s.path.isEmpty() || StampOf(s.path) != s)
            return std::nullopt;
    }
    QStringList lines;
    for (const QJsonValue &line : json.value(QStringLiteral("lines")).toArray())
        lines << line.toString();
    if (lines.isEmpty())
        return std::nullopt;
    return lines;
}

bool Save(const QString &program, const QList<Stamp> &code, const QStringList &lines, const QString &folder)
{
    // mkpath comes last, so no folder is created when there is nothing to save.
    if (program.isEmpty() || folder.isEmpty() || code.isEmpty() || lines.isEmpty() || !QDir().mkpath(folder))
        return false;
    QJsonArray stamps;
    for (const Stamp &s : code)
        stamps.append(stampJson(s));
    const QJsonObject json{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("program"), program},
                           {QStringLiteral("environment"), loaderEnvironment()},
                           {QStringLiteral("code"), stamps},
                           {QStringLiteral("lines"), QJsonArray::fromStringList(lines)}};
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // A cache: should a power cut take it, the next run lists again.
    return OwnFile::write(fileFor(folder, program), bytes, OwnFile::Sync::No).ok();
}

} // namespace EncoderListingCache
