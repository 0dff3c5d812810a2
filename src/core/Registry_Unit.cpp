#include "core/Registry_Unit.h"

#include "core/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

#include <cmath>

namespace Registry_Unit {

namespace {

QString settingsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/Harvolt ffmpeg frontend");
}

// A missing, unreadable or corrupt file reads as an empty store.
QJsonObject readStore()
{
    const QString folder = settingsFolder();
    if (folder.isEmpty())
        return {};
    QDir().mkpath(folder);
    QFile file(SettingsFileName());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isObject() ? doc.object() : QJsonObject();
}

void writeValues(const QList<QPair<QString, QJsonValue>> &values)
{
    const QString folder = settingsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Another instance may be writing its own value: read, change and replace under one lock,
    // or one of the two values is lost. QLockFile takes over the lock of a holder that died.
    QLockFile lock(SettingsFileName() + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return;
    QJsonObject store = readStore();
    for (const auto &[name, value] : values)
        store.insert(name, value);
    SafeSave::WriteWholeFile(SettingsFileName(), QJsonDocument(store).toJson(QJsonDocument::Indented));
}

void writeValue(const QString &name, const QJsonValue &value)
{
    writeValues({{name, value}});
}

} // namespace

QString SettingsFileName()
{
    const QString folder = settingsFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/settings.json");
}

void WriteRegistryInteger(const QString &name, qint32 value)
{
    writeValue(name, QJsonValue(value));
}

void WriteRegistryIntegers(const QList<QPair<QString, qint32>> &values)
{
    QList<QPair<QString, QJsonValue>> json;
    for (const auto &[name, value] : values)
        json.append({name, QJsonValue(value)});
    writeValues(json);
}

void WriteRegistryString(const QString &name, const QString &value)
{
    writeValue(name, QJsonValue(value));
}

qint32 ReadRegistryInteger(const QString &name)
{
    const QJsonValue v = readStore().value(name);
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // Only whole numbers that fit 32 bits are of the integer kind.
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return 0;
    return qint32(d);
}

QString ReadRegistryString(const QString &name)
{
    const QJsonValue v = readStore().value(name);
    if (!v.isString())
        return QString();
    QString s = v.toString();
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    if (nul >= 0)
        s.truncate(nul);
    return s;
}

} // namespace Registry_Unit
