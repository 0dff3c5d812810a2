/*
 * Builds the JSON objects for a batch's events and turns them into output lines. Builders for a
 * single file start from base(), which gives the event name and the file's place, then add their
 * own fields, passing those that may be unknown through putIf(). End and Plan share
 * outcomeObject(), so an outcome has the same shape in both. Summary speaks for the whole batch
 * and carries no file fields. Nothing is written to a stream here: the caller passes the finished
 * object to Line() and writes the bytes.
 */
#include "cli/JsonEvents.h"

#include "core/TimeRange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace JsonEvents {

namespace {

// FileRef counts from 0 and scripts see a count from 1, so index 0 of 3 files is written as 1 of
// 3.
QJsonObject base(const QString &event, const FileRef &file)
{
    return {{QStringLiteral("event"), event},
            {QStringLiteral("index"), file.index + 1},
            {QStringLiteral("count"), file.count},
            {QStringLiteral("input"), file.input}};
}

// The value is evaluated before the call even when `known` is false. That is why callers unwrap
// optionals with value_or(0) and not with *: the 0 is a filler that is dropped here and never
// reaches the output.
void putIf(QJsonObject &object, const QString &key, bool known, const QJsonValue &value)
{
    if (known)
        object.insert(key, value);
}

// The tests follow each figure's own mark for "not known": a negative number, an empty optional,
// or zero. With nothing known the object stays empty, which outcomeObject() relies on to leave the
// whole group out.
QJsonObject measures(const JobOutcome::Measures &m)
{
    QJsonObject object;
    // Zero is a real size and is written; only a negative one is left out. As a double, whole byte
    // counts stay exact up to 2^53.
    putIf(object, QStringLiteral("bytes"), m.bytes >= 0, double(m.bytes));
    putIf(object, QStringLiteral("planned_seconds"), m.plannedSeconds >= 0, m.plannedSeconds);
    putIf(object, QStringLiteral("decoded_seconds"), m.seconds >= 0, m.seconds);
    putIf(object, QStringLiteral("ssim"), m.ssim.has_value(), m.ssim.value_or(0));
    putIf(object, QStringLiteral("quality_value"), m.value.has_value(), m.value.value_or(0));
    // Here, unlike for the sizes and times above, zero also means there is nothing to tell.
    putIf(object, QStringLiteral("video_bitrate"), m.videoBitrate > 0, double(m.videoBitrate));
    putIf(object, QStringLiteral("attempts"), m.attempts > 0, m.attempts);
    return object;
}

// Only "kind" is certain to be present; a script has to treat the other keys as optional.
QJsonObject outcomeObject(const JobOutcome &outcome)
{
    QJsonObject object{{QStringLiteral("kind"), KindName(outcome.kind)}};
    putIf(object, QStringLiteral("cause"), outcome.cause != JobOutcome::Cause::None, CauseName(outcome.cause));
    putIf(object, QStringLiteral("failure"), outcome.failure != JobOutcome::Failure::None, FailureName(outcome.failure));
    // Tied to the kind of failure, not to the number: after a crash, for example, exitCode is not
    // reported whatever it holds.
    putIf(object, QStringLiteral("exit_code"), outcome.failure == JobOutcome::Failure::ExitCode, outcome.exitCode);
    putIf(object, QStringLiteral("reason"), !outcome.reason.isEmpty(), outcome.reason);
    putIf(object, QStringLiteral("encoder"), !outcome.encoder.isEmpty(), outcome.encoder);
    putIf(object, QStringLiteral("tool_reason"), !outcome.toolReason.isEmpty(), outcome.toolReason);
    putIf(object, QStringLiteral("output"), !outcome.outputPath.isEmpty(), outcome.outputPath);
    // Flags are written only when true, so a missing key reads as false.
    putIf(object, QStringLiteral("already_converted"), outcome.alreadyConverted, true);
    putIf(object, QStringLiteral("output_removed"), outcome.outputRemoved, true);
    if (const QJsonObject figures = measures(outcome.measures); !figures.isEmpty())
        object.insert(QStringLiteral("measures"), figures);
    return object;
}

} // namespace

QString KindName(JobOutcome::Kind kind)
{
    // Without a default label, a compiler that checks switches over enums can point out a new
    // enumerator that has no name here.
    switch (kind) {
    case JobOutcome::Kind::Converted: return QStringLiteral("converted");
    case JobOutcome::Kind::Failed: return QStringLiteral("failed");
    case JobOutcome::Kind::Refused: return QStringLiteral("refused");
    case JobOutcome::Kind::Aborted: return QStringLiteral("aborted");
    case JobOutcome::Kind::NotStarted: return QStringLiteral("not-started");
    }
    // Reached only by a value outside the enumerators above.
    return QString();
}

QString CauseName(JobOutcome::Cause cause)
{
    // None has a name for completeness of the mapping, but outcomeObject() leaves the key out in
    // that case.
    switch (cause) {
    case JobOutcome::Cause::None: return QStringLiteral("none");
    case JobOutcome::Cause::OutputExists: return QStringLiteral("output-exists");
    case JobOutcome::Cause::OutputInUse: return QStringLiteral("output-in-use");
    case JobOutcome::Cause::OutputClaimed: return QStringLiteral("output-claimed");
    case JobOutcome::Cause::OutputUnfinished: return QStringLiteral("output-unfinished");
    case JobOutcome::Cause::StandardOutput: return QStringLiteral("standard-output");
    case JobOutcome::Cause::MissingEncoder: return QStringLiteral("missing-encoder");
    case JobOutcome::Cause::BadRange: return QStringLiteral("bad-range");
    case JobOutcome::Cause::BadInput: return QStringLiteral("bad-input");
    case JobOutcome::Cause::NoPreset: return QStringLiteral("no-preset");
    case JobOutcome::Cause::GoalUnavailable: return QStringLiteral("goal-unavailable");
    case JobOutcome::Cause::SizeTooSmall: return QStringLiteral("size-too-small");
    case JobOutcome::Cause::HardwareUnavailable: return QStringLiteral("hardware-unavailable");
    }
    return QString();
}

QString FailureName(JobOutcome::Failure failure)
{
    switch (failure) {
    case JobOutcome::Failure::None: return QStringLiteral("none");
    case JobOutcome::Failure::Crashed: return QStringLiteral("crashed");
    case JobOutcome::Failure::CouldNotStart: return QStringLiteral("could-not-start");
    case JobOutcome::Failure::ExitCode: return QStringLiteral("exit-code");
    case JobOutcome::Failure::NoOutputFile: return QStringLiteral("no-output-file");
    case JobOutcome::Failure::EmptyOutput: return QStringLiteral("empty-output");
    case JobOutcome::Failure::ShortOutput: return QStringLiteral("short-output");
    case JobOutcome::Failure::Undecodable: return QStringLiteral("undecodable");
    case JobOutcome::Failure::OverSize: return QStringLiteral("over-size");
    case JobOutcome::Failure::MeasureFailed: return QStringLiteral("measure-failed");
    }
    return QString();
}

// Each figure is searched for on its own, so a line with only one of them still yields that one.
// "time=00:00:12.34 speed=2.5x" gives 12.34 and 2.5; "time=N/A" does not match, and seconds stays
// empty.
LineFigures ReadProgressLine(const QString &line)
{
    // Static, so the two expressions are built once and not for every progress line.
    static const QRegularExpression time(QStringLiteral("time=\\s*(\\d+:\\d+:\\d+(?:\\.\\d+)?)"));
    // The exponent is needed because ffmpeg may print high speeds as "1.2e+03x", which reads as
    // 1200.
    static const QRegularExpression speed(QStringLiteral("speed=\\s*(\\d+(?:\\.\\d+)?(?:e[+-]?\\d+)?)x"));
    LineFigures figures;
    if (const QRegularExpressionMatch m = time.match(line); m.hasMatch()) {
        if (const std::optional<RangeTime> t = RangeTime::readClock(m.captured(1)))
            figures.seconds = t->seconds;
    }
    if (const QRegularExpressionMatch m = speed.match(line); m.hasMatch()) {
        bool ok = false;
        const double value = m.captured(1).toDouble(&ok);
        if (ok)
            figures.speed = value;
    }
    return figures;
}

// The command is inserted even when the list is empty, as an empty array, whereas Plan leaves it
// out.
QJsonObject Start(const FileRef &file, const QString &output, const QStringList &arguments)
{
    QJsonObject object = base(QStringLiteral("start"), file);
    putIf(object, QStringLiteral("output"), !output.isEmpty(), output);
    object.insert(QStringLiteral("command"), QJsonArray::fromStringList(arguments));
    return object;
}

// Joins two sources: the figures already worked out for the job, and the time and speed read from
// the raw line. The remaining time is held at zero once a run outlasts its estimate: 120 estimated
// and 30 elapsed gives 90, while 125 elapsed gives 0 and not -5. Before any progression there is
// no estimate to subtract from, so the key is missing.
QJsonObject Progress(const FileRef &file, const ProgressFigures &figures, const QString &line)
{
    QJsonObject object = base(QStringLiteral("progress"), file);
    object.insert(QStringLiteral("percent"), figures.percent);
    object.insert(QStringLiteral("elapsed_seconds"), figures.state.FTimeElapsed);
    // The whole run's estimate, less what has gone.
    putIf(object, QStringLiteral("remaining_seconds"), figures.state.FProgression > 0,
          qMax(0.0, figures.state.FestimatedTime - figures.state.FTimeElapsed));
    const LineFigures read = ReadProgressLine(line);
    putIf(object, QStringLiteral("time_done_seconds"), read.seconds.has_value(), read.seconds.value_or(0));
    putIf(object, QStringLiteral("speed"), read.speed.has_value(), read.speed.value_or(0));
    // An output of zero bytes is a valid state early in a run and is told; an estimate of zero,
    // below, is not.
    putIf(object, QStringLiteral("output_bytes"), figures.state.FActualConvertedFilesize >= 0,
          double(figures.state.FActualConvertedFilesize));
    putIf(object, QStringLiteral("estimated_bytes"), figures.state.FEstimatedConversionFilesize > 0,
          double(figures.state.FEstimatedConversionFilesize));
    return object;
}

QJsonObject Note(const FileRef &file, const QString &text)
{
    QJsonObject object = base(QStringLiteral("note"), file);
    object.insert(QStringLiteral("text"), text);
    return object;
}

QJsonObject End(const FileRef &file, const JobOutcome &outcome)
{
    QJsonObject object = base(QStringLiteral("end"), file);
    object.insert(QStringLiteral("outcome"), outcomeObject(outcome));
    return object;
}

// The sample's whole length is written unconditionally, while the predictions made from it may be
// missing.
QJsonObject Estimate(const FileRef &file, const SampleEstimate::Figures &figures)
{
    QJsonObject object = base(QStringLiteral("estimate"), file);
    putIf(object, QStringLiteral("predicted_bytes"), figures.predictedBytes >= 0, double(figures.predictedBytes));
    putIf(object, QStringLiteral("predicted_seconds"), figures.predictedSeconds >= 0, figures.predictedSeconds);
    object.insert(QStringLiteral("length_seconds"), figures.wholeSeconds);
    putIf(object, QStringLiteral("ssim"), figures.ssim.has_value(), figures.ssim.value_or(0));
    putIf(object, QStringLiteral("quality_value"), figures.value.has_value(), figures.value.value_or(0));
    return object;
}

// An empty output or command is left out, so a refused file may carry nothing but its outcome,
// which tells why.
QJsonObject Plan(const FileRef &file, const QString &output, const QStringList &arguments, const JobOutcome &outcome)
{
    QJsonObject object = base(QStringLiteral("plan"), file);
    putIf(object, QStringLiteral("output"), !output.isEmpty(), output);
    putIf(object, QStringLiteral("command"), !arguments.isEmpty(), QJsonArray::fromStringList(arguments));
    object.insert(QStringLiteral("outcome"), outcomeObject(outcome));
    return object;
}

// The counters are written even at zero, so a script can read them without testing for the key.
// The figures added after them appear only when there is something to tell.
QJsonObject Summary(const JobTally &tally, int exitCode, bool dryRun)
{
    QJsonObject object{{QStringLiteral("event"), QStringLiteral("summary")},
                       {QStringLiteral("converted"), tally.converted},
                       {QStringLiteral("already_converted"), tally.alreadyConverted},
                       {QStringLiteral("failed"), tally.failed},
                       {QStringLiteral("refused_existing"), tally.skipped},
                       {QStringLiteral("aborted"), tally.aborted},
                       {QStringLiteral("not_started"), tally.notStarted},
                       {QStringLiteral("outputs_removed"), tally.outputsRemoved},
                       {QStringLiteral("interrupted"), tally.interrupted},
                       {QStringLiteral("exit_code"), exitCode}};
    putIf(object, QStringLiteral("dry_run"), dryRun, true);
    putIf(object, QStringLiteral("output_bytes"), tally.outputBytes > 0, double(tally.outputBytes));
    putIf(object, QStringLiteral("measured"), tally.measured > 0, tally.measured);
    putIf(object, QStringLiteral("worst_ssim"), tally.worstSsim.has_value(), tally.worstSsim.value_or(0));
    return object;
}

// Compact JSON has no line breaks of its own, and a newline inside a string is escaped, so the one
// added here is the only one and a reader can split on it.
QByteArray Line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace JsonEvents
