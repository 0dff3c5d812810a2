/*
 * Plans a short trial encode and scales its results up to the whole output. ChooseSpan fixes the
 * stretch, whose length feeds SampleGoal and Predict. The speed that ReadSpeed extracts from a
 * run's output fits RunTiming, which Predict turns into time. Predict leaves the SSIM and quality
 * value unset, for the caller to fill in.
 */
#include "ffmpeg/SampleEstimate.h"

#include "ffmpeg/NumberFormat.h"
#include "ffmpeg/QualityMeasure.h"
#include "ffmpeg/ToolCommands.h"
#include "core/Time_Unit.h"

#include <QFileInfo>

#include <cmath>

namespace SampleEstimate {

Span ChooseSpan(double begin, double length, double sampleSeconds)
{
    Span span;
    span.start = qMax(0.0, begin);
    length = qMax(0.0, length);
    // An equal length counts as whole too. A zero or negative length gives a whole span of 0
    // seconds, for which Predict makes no prediction.
    if (length <= sampleSeconds) {
        span.seconds = length;
        span.whole = true;
        return span;
    }
    // From here the stretch is longer than the sample. With begin 0, length 60 and a 10-second
    // sample, the start becomes 25.
    span.seconds = sampleSeconds;
    // A range the user began later starts where it was asked to; a stretch from the very start
    // is sampled around its middle.
    if (begin <= 0)
        span.start = (length - sampleSeconds) / 2;
    return span;
}

QString SampleFileName(const QString &outputPath)
{
    const QString suffix = QFileInfo(outputPath).suffix();
    return suffix.isEmpty() ? QStringLiteral("sample") : QStringLiteral("sample.") + suffix;
}

QStringList SampleArguments(const QStringList &commandArguments, const QString &sampleFile)
{
    QStringList args = commandArguments;
    // With a single argument the last word is also the program, which must not be overwritten.
    if (args.size() >= 2)
        args.last() = sampleFile;
    return args;
}

JobGoal SampleGoal(const JobGoal &goal, double sampleSeconds, double wholeSeconds)
{
    JobGoal scaled = goal;
    // 100,000,000 bytes for 600 seconds become 1,666,667 for a 10-second sample. The floor of 1
    // keeps a tiny goal from rounding to no size at all.
    if (goal.kind == JobGoal::Kind::Size && wholeSeconds > 0 && sampleSeconds < wholeSeconds)
        scaled.sizeBytes = qMax<qint64>(1, qint64(std::llround(double(goal.sizeBytes) * sampleSeconds / wholeSeconds)));
    return scaled;
}

QStringList MeasureArguments(const QString &sampleFile, const QString &input, const Span &span)
{
    // The span must be the one the sample was encoded from, or different pictures are compared.
    QualityMeasure::Request request;
    request.program = ToolCommands::FfmpegInTools();
    request.reference = input;
    request.begin = span.start;
    request.seconds = span.seconds;
    request.distorted = sampleFile;
    return QualityMeasure::Arguments(request);
}

namespace {

// The number that follows `key` in `line` up to the next blank (or `stop`); nothing when none.
std::optional<double> numberAfter(const QString &line, QLatin1String key, QChar stop)
{
    const qsizetype at = line.lastIndexOf(key);
    if (at < 0)
        return std::nullopt;
    qsizetype from = at + key.size();
    while (from < line.size() && line.at(from) == u' ')
        ++from;
    // Stopping at `stop` drops the unit: "speed= 12.3x" hands on "12.3".
    qsizetype to = from;
    while (to < line.size() && line.at(to) != u' ' && line.at(to) != stop)
        ++to;
    return ParseToolNumber(line.mid(from, to - from));
}

} // namespace

std::optional<double> ReadSsim(const QStringList &lines)
{
    return QualityMeasure::ReadScore(lines, QualityMeasure::Metric::Ssim);
}

std::optional<double> ReadSpeed(const QStringList &lines)
{
    // Searched from the newest report back, so an unreadable or zero speed falls through to an
    // older one.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        // Progress lines come one after another, parted by carriage returns.
        const QStringList parts = lines.at(i).split(u'\r', Qt::SkipEmptyParts);
        for (qsizetype k = parts.size() - 1; k >= 0; --k) {
            if (!parts.at(k).contains(QLatin1String("speed=")))
                continue;
            const std::optional<double> speed = numberAfter(parts.at(k), QLatin1String("speed="), u'x');
            if (speed && *speed > 0)
                return speed;
        }
    }
    return std::nullopt;
}

std::optional<double> ReadTime(const QString &text)
{
    const qsizetype at = text.lastIndexOf(QLatin1String("time="));
    if (at < 0)
        return std::nullopt;
    qsizetype from = at + 5;
    while (from < text.size() && text.at(from) == u' ')
        ++from;
    // Text such as "N/A" ends the scan at once, so an empty string goes to the parser.
    qsizetype to = from;
    while (to < text.size() && (text.at(to).isDigit() || text.at(to) == u':' || text.at(to) == u'.'))
        ++to;
    return Time_Unit::ParseClockTime(text.mid(from, to - from));
}

Figures Predict(const Span &span, qint64 sampleBytes, double wholeSeconds, const QList<RunTiming> &runs)
{
    Figures figures;
    figures.span = span;
    figures.sampleBytes = sampleBytes;
    figures.wholeSeconds = wholeSeconds;
    // Avoids dividing by zero; both predictions stay at -1.
    if (span.seconds <= 0)
        return figures;
    const double scale = wholeSeconds / span.seconds;
    if (sampleBytes >= 0)
        figures.predictedBytes = qint64(std::llround(double(sampleBytes) * scale));
    // Runs of 10 media seconds at speeds 5 and 2.5 take 2 + 4 = 6 seconds; for a 600-second whole
    // the scale of 60 makes that 360.
    if (!runs.isEmpty()) {
        double seconds = 0;
        for (const RunTiming &run : runs)
            seconds += run.speed && *run.speed > 0 && run.mediaSeconds > 0 ? run.mediaSeconds / *run.speed
                                                                           : qMax(0.0, run.wallSeconds);
        figures.predictedSeconds = seconds * scale;
    }
    return figures;
}

} // namespace SampleEstimate
