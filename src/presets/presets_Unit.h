#pragma once

#include "presets/Types_Unit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace presets_Unit {

// Full path of presets.xml (PresetStore's); set by LoadPresets, used by SavePresets (both in
// PresetStore.h, which reads and writes the file with the functions below).
extern QString &PresetsFileName;

// The user's configuration folder, without a trailing "/".
QString GetAppDataFolder();

// The tolerant reader on a whole file's bytes: the presets of the first top-level node's
// children. Throws HarvoltError("Argument out of range") when the text holds no node.
QList<Tpreset> ReadPresetsDocument(const QByteArray &bytes);

// The file's exact bytes for `presets`.
QByteArray WritePresetsDocument(const QList<Tpreset> &presets);

// XML's white space (space, tab, CR, LF): what both readers of the file take for no text.
bool IsBlank(QChar c);
bool IsBlank(QStringView text);

} // namespace presets_Unit
