#pragma once

#include <QList>
#include <QString>

// A named ffmpeg command template.
struct Tpreset
{
    QString Title;
    QString Description; // may hold CR LF line breaks
    QString Command;
    // The goal a job made with it starts with, as PresetChoices::GoalText writes it ("size 25MB");
    // empty: "As the preset says". An optional element of the file.
    QString Goal = {};
    // Which preset this is, through edits and moves: given by PresetStore::publish(), 0 until
    // then. Not part of the preset's value: neither compared nor written.
    quint64 key = 0;
    // A hardware encoder the command names that fails its trial here gives way to its software
    // twin, instead of the job being refused. Written only when set: older files load unchanged.
    bool SoftwareFallback = false;

    bool operator==(const Tpreset &other) const
    {
        return Title == other.Title && Description == other.Description && Command == other.Command
               && Goal == other.Goal && SoftwareFallback == other.SoftwareFallback;
    }
};
