#pragma once

#include "engine/ConversionJob.h"
#include "engine/ConversionSession.h"

#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What a job needs from its holder, for jobs made by a test: its own probe queue, no other job
// writing anything but `busyOutput`, no memory figures.
struct TestJobContext final : JobContext
{
    ProbeQueue queue;
    QString busyOutput; // an output identity another job is writing
    const EncoderCatalog *catalog = nullptr; // none: commands are not checked for their encoders
    bool probes = true;                      // false: jobs take what they need from their conversion
    bool checks = false;                     // every output is decoded whole once written
    ProbeQueue &probeQueue() override { return queue; }
    const EncoderCatalog *encoderCatalog() const override { return catalog; }
    bool outputInUse(const QString &identity, const ConversionJob *) const override
    {
        return !busyOutput.isEmpty() && identity == busyOutput;
    }
    quint64 totalMemory() const override { return 0; }
    bool probeFirst() const override { return probes; }
    bool checkOutputs() const override { return checks; }
};

// The cause a start was refused for; nothing when it was not refused (it started, or was counted
// as converted).
inline std::optional<JobOutcome::Cause> refusedFor(const std::optional<JobOutcome> &started)
{
    if (!started || started->kind != JobOutcome::Kind::Refused)
        return std::nullopt;
    return started->cause;
}

// Waits for the job's probe; false on timeout.
inline bool waitProbed(ConversionJob &job, int timeoutMs = 60000)
{
    QSignalSpy probed(&job, &ConversionJob::probed);
    return job.probeEnded() || probed.wait(timeoutMs);
}

// A job made by hand on `input`, once probed; none when the probe did not end.
inline std::unique_ptr<ConversionJob> probedJob(TestJobContext &context, const QString &input)
{
    auto job = std::make_unique<ConversionJob>(input, &context);
    return waitProbed(*job) ? std::move(job) : nullptr;
}

// Waits for the end of the job's run; false on timeout.
inline bool waitEnded(ConversionJob &job, int timeoutMs = 120000)
{
    QSignalSpy ended(&job, &ConversionJob::ended);
    return ended.count() > 0 || ended.wait(timeoutMs);
}

// Every line a job gave to an outputLines() spy, in order.
inline QStringList joinedLines(const QSignalSpy &spy)
{
    QStringList lines;
    for (const QList<QVariant> &args : spy)
        lines += args.at(0).toString().split(u'\n');
    return lines;
}

// A job of `session` for that input, once probed; none when the probe did not end.
inline ConversionJob *probedIn(ConversionSession &session, const QString &input)
{
    ConversionJob *job = session.addJob(input);
    return waitProbed(*job) ? job : nullptr;
}

// Every outcome a ConversionSession::jobEnded() spy has seen, for `job`.
inline QList<JobOutcome> outcomesOf(const QSignalSpy &spy, const ConversionJob *job)
{
    QList<JobOutcome> found;
    for (const QList<QVariant> &args : spy) {
        if (args.at(0).value<ConversionJob *>() == job)
            found << args.at(1).value<JobOutcome>();
    }
    return found;
}
