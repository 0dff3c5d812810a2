#pragma once

#include "presets/Types_Unit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace presets_Unit {

// Full path of presets.xml; set by LoadPresets, used by SavePresets.
inline QString PresetsFileName;

// The user's configuration folder, without a trailing "/".
QString GetAppDataFolder();

// Appends a copy of `preset` to Types_Unit::PresetArray.
void AddPreset(const Tpreset &preset);

// Sets PresetsFileName and appends the file's presets to PresetArray (never clears it).
// Throws HarvoltError: "Argument out of range" for a file with no node, or the open error.
void LoadPresets();

// Writes PresetArray to PresetsFileName (nothing when the list is empty); creates the folder.
// Throws HarvoltError naming the path and the reason when the file cannot be written.
void SavePresets();

// True when presets.xml no longer holds what this process last read from it or wrote to it:
// another instance has saved its own list meanwhile.
bool PresetsFileChangedElsewhere();
// The presets the file holds now that it did not hold when this process last read or wrote it.
QList<Tpreset> PresetsAddedElsewhere();

// The tolerant reader on a whole file's bytes: the presets of the first top-level node's
// children. Throws HarvoltError("Argument out of range") when the text holds no node.
QList<Tpreset> ReadPresetsDocument(const QByteArray &bytes);

// The file's exact bytes for `presets`.
QByteArray WritePresetsDocument(const QList<Tpreset> &presets);

} // namespace presets_Unit
