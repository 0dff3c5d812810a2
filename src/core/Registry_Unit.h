#pragma once

#include <QString>

// Four remembered values ("Left", "Top", "LastFolder", "LastPreset") in a per-user JSON file.
// Every failure is silent: a read gives 0 or an empty text, a write is dropped.
namespace Registry_Unit {

void WriteRegistryInteger(const QString &name, qint32 value);
void WriteRegistryString(const QString &name, const QString &value);
qint32 ReadRegistryInteger(const QString &name);
QString ReadRegistryString(const QString &name);

// $XDG_CONFIG_HOME/Harvolt ffmpeg frontend/settings.json
QString SettingsFileName();

} // namespace Registry_Unit
