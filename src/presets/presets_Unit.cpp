#include "presets/presets_Unit.h"

// Placeholder until the reader and writer land.
namespace presets_Unit {
QString GetAppDataFolder() { return {}; }
void AddPreset(const Tpreset &preset) { Types_Unit::PresetArray.append(preset); }
void LoadPresets() {}
void SavePresets() {}
QList<Tpreset> ReadPresetsDocument(const QByteArray &) { return {}; }
QByteArray WritePresetsDocument(const QList<Tpreset> &) { return {}; }
} // namespace presets_Unit
