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

// The process's preset list (PresetStore's live list) under its old name; positions are the
// presets' only identity.
extern QList<Tpreset> &PresetArray;

} // namespace Types_Unit
