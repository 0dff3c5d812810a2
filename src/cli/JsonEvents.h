#pragma once

#include "engine/JobOutcome.h"
#include "ffmpeg/ProgressTick.h"
#include "ffmpeg/SampleEstimate.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What --json writes: one object per line, each with "event" naming its kind. The names and
// fields are a promise to scripts (the README lists them): add, never rename. Numbers are plain
// JSON numbers (sizes in bytes, times in seconds); a figure not known is left out, never guessed.
namespace JsonEvents {

// Where a file stands in the batch: "index" counts from 1, "count" is the batch's size.
struct FileRef
{
    int index = 0; // from 0
    int count = 0;
    QString input;
};

// Stable names for the outcome's enums: "converted", "output-exists", "exit-code", ...
QString KindName(JobOutcome::Kind kind);
QString CauseName(JobOutcome::Cause cause);
QString FailureName(JobOutcome::Failure failure);

// The speed and time done of an ffmpeg progress line ("time=00:00:12.34 ... speed=2.5x").
struct LineFigures
{
    std::optional<double> seconds;
    std::optional<double> speed;
};
LineFigures ReadProgressLine(const QString &line);

QJsonObject Start(const FileRef &file, const QString &output, const QStringList &arguments);
// `line` is the ffmpeg line the figures were read from.
QJsonObject Progress(const FileRef &file, const ProgressFigures &figures, const QString &line);
QJsonObject Note(const FileRef &file, const QString &text);
QJsonObject End(const FileRef &file, const JobOutcome &outcome);
QJsonObject Estimate(const FileRef &file, const SampleEstimate::Figures &figures);
// What a file's turn would do: its output and command, or why it would be refused.
QJsonObject Plan(const FileRef &file, const QString &output, const QStringList &arguments, const JobOutcome &outcome);
QJsonObject Summary(const JobTally &tally, int exitCode, bool dryRun);

// The object as one line of compact JSON, with its newline.
QByteArray Line(const QJsonObject &object);

} // namespace JsonEvents
