#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Remembered values ("Left", "Top", "Width", "Height", "LastFolder", "LastPreset", ...) in a
// per-user JSON file. Every failure is silent: a read gives 0 or an empty text, a write is dropped.
namespace Registry_Unit {

void WriteRegistryInteger(const QString &name, qint32 value);
// Several at once, in one replacement of the file: a kill between them cannot leave half of them.
void WriteRegistryIntegers(const QList<QPair<QString, qint32>> &values);
void WriteRegistryString(const QString &name, const QString &value);
qint32 ReadRegistryInteger(const QString &name);
QString ReadRegistryString(const QString &name);

// $XDG_CONFIG_HOME/Harvolt ffmpeg frontend/settings.json
QString SettingsFileName();

} // namespace Registry_Unit
