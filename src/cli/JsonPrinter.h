#pragma once

#include "cli/BatchRunner.h"
#include "engine/SessionTracker.h"

#include <QObject>

#include <cstdio>

// --json: every event of the batch as one line of JSON on a stream (standard output), in the
// order they happen (JsonEvents names them). It follows the runner's session from its making to
// its end; nothing else is written to that stream.
class JsonPrinter : public QObject, private SessionTracker
{
    Q_OBJECT
public:
    JsonPrinter(BatchRunner &runner, std::FILE *stream, QObject *parent = nullptr);

    void printSummary(const BatchRunner::Summary &summary, int exitCode);

private:
    // SessionTracker
    void jobStarted(ConversionJob *job) override;
    void jobProgressed(ConversionJob *job, const ProgressFigures &figures) override;
    void jobNoted(ConversionJob *job, const QString &text) override;
    void jobEnded(ConversionJob *job, const JobOutcome &outcome) override;

    void write(const QJsonObject &object);

    const BatchRunner &m_runner;
    std::FILE *m_stream;
};

// --dry-run without --json: a line per file on a stream (standard output), what its start would
// do: "[1/3] clip.mkv -> /out/clip.mp4" and the command under it, or why it would be refused;
// then how many files would go which way.
class PlanPrinter : public QObject
{
    Q_OBJECT
public:
    PlanPrinter(BatchRunner &runner, std::FILE *stream, QObject *parent = nullptr);

    void printSummary(const BatchRunner::Summary &summary);

private:
    const BatchRunner &m_runner;
    std::FILE *m_stream;
};
