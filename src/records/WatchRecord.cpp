/*
 * Remembers, across runs, the size and modification time each input had when it was last tried.
 * note() writes one JSON file per input and last() reads it back, both finding it through
 * pathFor(); done() compares that record with the file's present figures. Nothing is cached in
 * memory, so a new object on the same folder sees the same records.
 */
#include "records/WatchRecord.h"

#include "core/OwnFile.h"
#include "records/SessionFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr qint64 kMostBytes = 64 * 1024;
}

QString WatchRecord::DefaultFolder()
{
    return SessionFile::Folder() + QStringLiteral("/watched");
}

WatchRecord::WatchRecord(const QString &folder)
    : m_folder(folder)
{
}

// The 40 hex digits keep the name short and free of slashes, whatever the input's path. The hash
// can't be turned back into a path, so note() stores the path inside too, for last() to compare.
QString WatchRecord::pathFor(const QString &input) const
{
    const QByteArray key = QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha1);
    return m_folder + u'/' + QString::fromLatin1(key.toHex()) + QStringLiteral(".json");
}

std::optional<WatchRecord::Attempt> WatchRecord::last(const QString &path) const
{
    const OwnFile::Read got = OwnFile::read(pathFor(path), kMostBytes);
    if (!got.ok())
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(got.bytes).object();
    // Another path with the same hash, or a damaged file: as if never tried.
    if (json.value(QLatin1String("input")).toString() != path || !json.value(QLatin1String("size")).isDouble())
        return std::nullopt;
    Attempt attempt;
    attempt.size = qint64(json.value(QLatin1String("size")).toDouble());
    attempt.mtimeNs = json.value(QLatin1String("mtime")).toString().toLongLong();
    attempt.converted = json.value(QLatin1String("converted")).toBool();
    return attempt;
}

bool WatchRecord::note(const QString &path, const Attempt &attempt, QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("cannot make %1").arg(m_folder);
        return false;
    }
    QJsonObject json;
    json.insert(QLatin1String("input"), path);
    // A JSON number is a double, exact for whole sizes up to 2^53 bytes.
    json.insert(QLatin1String("size"), double(attempt.size));
    json.insert(QLatin1String("mtime"), QString::number(attempt.mtimeNs)); // ns: more than a double holds
    json.insert(QLatin1String("converted"), attempt.converted);
    const SafeSave::Result saved =
        OwnFile::write(pathFor(path), QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n', OwnFile::Sync::No);
    if (!saved.ok() && error)
        *error = saved.reason;
    return saved.ok();
}

// The converted flag plays no part: a failed attempt at size 100 and time 5 is done too, until
// either figure differs.
bool WatchRecord::done(const QString &path, qint64 size, qint64 mtimeNs) const
{
    const std::optional<Attempt> attempt = last(path);
    return attempt && attempt->size == size && attempt->mtimeNs == mtimeNs;
}
