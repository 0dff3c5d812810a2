#include "ffmpeg/SampleEstimate.h"

#include "ffmpeg/NumberFormat.h"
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
    if (length <= sampleSeconds) {
        span.seconds = length;
        span.whole = true;
        return span;
    }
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
    if (args.size() >= 2)
        args.last() = sampleFile;
    return args;
}

JobGoal SampleGoal(const JobGoal &goal, double sampleSeconds, double wholeSeconds)
{
    JobGoal scaled = goal;
    if (goal.kind == JobGoal::Kind::Size && wholeSeconds > 0 && sampleSeconds < wholeSeconds)
        scaled.sizeBytes = qMax<qint64>(1, qint64(std::llround(double(goal.sizeBytes) * sampleSeconds / wholeSeconds)));
    return scaled;
}

QStringList MeasureArguments(const QString &sampleFile, const QString &input, const Span &span)
{
    return {ToolCommands::FfmpegInTools(),
            QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-i"),
            sampleFile,
            QStringLiteral("-ss"),
            QString::number(span.start, 'f', 3),
            QStringLiteral("-t"),
            QString::number(span.seconds, 'f', 3),
            QStringLiteral("-i"),
            input,
            QStringLiteral("-lavfi"),
            // The input's picture at the sample's size, so that a preset that scales is measured
            // against what it was given.
            QStringLiteral("[1:v:0][0:v:0]scale2ref=flags=bicubic[ref][sample];[sample][ref]ssim"),
            QStringLiteral("-an"),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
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
    qsizetype to = from;
    while (to < line.size() && line.at(to) != u' ' && line.at(to) != stop)
        ++to;
    return ParseToolNumber(line.mid(from, to - from));
}

} // namespace

std::optional<double> ReadSsim(const QStringList &lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString &line = lines.at(i);
        if (!line.contains(QLatin1String("SSIM ")))
            continue;
        const std::optional<double> all = numberAfter(line, QLatin1String("All:"), u'(');
        if (all && *all >= 0 && *all <= 1)
            return all;
    }
    return std::nullopt;
}

std::optional<double> ReadSpeed(const QStringList &lines)
{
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
    if (span.seconds <= 0)
        return figures;
    const double scale = wholeSeconds / span.seconds;
    if (sampleBytes >= 0)
        figures.predictedBytes = qint64(std::llround(double(sampleBytes) * scale));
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
