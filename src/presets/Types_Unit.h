#pragma once

#include <QList>
#include <QString>

// A named ffmpeg command template.
struct Tpreset
{
    QString Title;
    QString Description; // may hold CR LF line breaks
    QString Command;

    bool operator==(const Tpreset &) const = default;
};

namespace Types_Unit {

// The one preset list of the process; positions are the presets' only identity.
inline QList<Tpreset> PresetArray;

} // namespace Types_Unit
