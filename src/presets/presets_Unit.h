#pragma once

#include "presets/Types_Unit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace presets_Unit {

// Full path of presets.xml (PresetStore's); set by LoadPresets, used by SavePresets.
extern QString &PresetsFileName;

// The user's configuration folder, without a trailing "/".
QString GetAppDataFolder();

// Appends a copy of `preset` to Types_Unit::PresetArray.
void AddPreset(const Tpreset &preset);

// PresetStore::load(): sets PresetsFileName, appends the file's presets to PresetArray (never
// clears it) and publishes the list.
// Throws HarvoltError: "Argument out of range" for a file with no node, or the open error.
void LoadPresets();

// PresetStore::save(): writes PresetArray to PresetsFileName (nothing when the list is empty).
void SavePresets();

// The tolerant reader on a whole file's bytes: the presets of the first top-level node's
// children. Throws HarvoltError("Argument out of range") when the text holds no node.
QList<Tpreset> ReadPresetsDocument(const QByteArray &bytes);

// The file's exact bytes for `presets`.
QByteArray WritePresetsDocument(const QList<Tpreset> &presets);

} // namespace presets_Unit
