#pragma once

#include "ffmpeg/JobPlan.h"
#include "ffmpeg/OutputMeasures.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// What is kept of one job so that a batch outlives the process that ran it.
struct KeptJob
{
    enum class State { Waiting, Queued, Converting, Converted, Failed, Aborted };

    QString input;        // the path as the user knows it
    QByteArray inputName; // the path as the system's bytes, when they are not UTF-8
    QString sourceRoot;   // the folder walked to find it, if any
    JobPlan plan;         // the preset's title and command, and the range
    State state = State::Waiting;
    QString reason;       // why it failed
    QString output;       // the output's path, once a conversion has started (only shown)
    OutputMeasures measures; // what was found of an ended run's output (its size, the check's figures)

    bool operator==(const KeptJob &) const = default;
};

// The kept session's file: JSON, one object per job, in the order they were added.
namespace SessionFile {

constexpr int kVersion = 1;

QByteArray ToJson(const QList<KeptJob> &jobs);

// The jobs kept in `json`; nothing, with `why` set, when the text is damaged or was written by a
// newer version of the program.
std::optional<QList<KeptJob>> FromJson(const QByteArray &json, QString *why);

// The program's state folder: $XDG_STATE_HOME/harvolt-video-converter (~/.local/state/… when
// unset); the kept session and the ledger of outputs live there.
QString Folder();

} // namespace SessionFile
