/*
 * Turns the latest output line of a conversion and a few measured sizes into the texts of the
 * job's panel. Each call to ProgressTick() first advances the elapsed time, then, if the line is a
 * progress line, derives the percentage, and from it the estimated total time and final size. The
 * figures live in the caller's ProgressState, so a value that cannot be computed in one tick keeps
 * its last result. Labels left unset tell the panel to keep its text.
 */
#include "conversion/ProgressTick.h"

#include "conversion/NumberFormat.h"
#include "core/File_Unit.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"

#include <cmath>
#include <limits>

namespace {

qint64 absSaturated(qint64 v)
{
    // The smallest qint64 has no positive counterpart, and negating it would be signed overflow.
    if (v == std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::max();
    return v < 0 ? -v : v;
}

// Two decimals, halves to even; a value too large for that already has no decimals to keep.
double roundToHundredths(double v)
{
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // returned here too instead of being rounded to an integer.
    if (!(std::fabs(v) < 1e15))
        return v;
    return double(RoundHalfEven(v * 100)) / 100;
}

} // namespace

bool IsProgressLine(const QString &line)
{
    // Audio-only outputs print "size=" and "time=" but no "frame=".
    return line.contains(QLatin1String("time="))
           && (line.contains(QLatin1String("frame=")) || line.contains(QLatin1String("size=")));
}

ProgressLabels ProgressTick(ProgressState &state, const ProgressInputs &in)
{
    ProgressLabels out;
    // Stops at the largest value, since going past it would be signed overflow.
    if (state.FTimeElapsed < std::numeric_limits<qint32>::max())
        ++state.FTimeElapsed;
    state.FreadeableTimeElapsed = Time_Unit::SecondsToReadableTime(state.FTimeElapsed);

    const QString line = String_Unit::TrimSpaces(in.lastLine);
    // The elapsed time has already advanced, so ticks without a progress line still count; only
    // the labels stay unset.
    if (line.isEmpty() || !IsProgressLine(line))
        return out;

    const QString time = String_Unit::ExtractAfter(line, QStringLiteral("time="), 8);
    // A zero duration would divide by zero, so the previous percentage stays. With 30 seconds done
    // of 120 the result is 25.
    if (in.outputDuration != 0)
        state.FProgression = (double(Time_Unit::ReadableTimeToSeconds(time)) * 100) / in.outputDuration;
    // Only the bar is bounded; FProgression keeps its raw value for the estimates and the text.
    out.progressBar = int(qBound(qint64(0), RoundHalfEven(state.FProgression), qint64(100)));

    // Elapsed time scaled up to the whole: 50 seconds at 25 percent make 200 before rounding. At
    // zero percent there is nothing to scale by and the old estimate stays.
    if (state.FProgression != 0)
        state.FestimatedTime = double(RoundHalfEven((double(state.FTimeElapsed) * 100) / state.FProgression));
    state.FreadeableEstimatedConversionTime = Time_Unit::SecondsToReadableTime(RoundHalfEven(state.FestimatedTime));

    // The same scaling for the size: 10,000,000 bytes written at 25 percent make 40,000,000 before
    // rounding.
    if (state.FProgression != 0)
        state.FEstimatedConversionFilesize =
            absSaturated(RoundHalfEven(100 * double(in.outputFileSize) / state.FProgression));
    state.FreadableActualConvertedFilesize = File_Unit::BytesToReadableSize(absSaturated(in.outputFileSize));
    state.FReadeableEstimatedConversionFilesize =
        File_Unit::BytesToReadableSize(absSaturated(state.FEstimatedConversionFilesize));
    state.FReadableProgression = GeneralFormat(roundToHundredths(state.FProgression)) + QStringLiteral(" %");

    out.progression = state.FReadableProgression + QStringLiteral(" ( ") + state.FreadeableTimeElapsed
                      + QStringLiteral(" / ") + state.FreadeableEstimatedConversionTime + QStringLiteral(" ) (")
                      + state.FReadeableEstimatedConversionFilesize + QStringLiteral(")");

    // Shares are of thousands of bytes; an input of 500 bytes or less has none.
    const qint64 estimatedKilo = RoundHalfEven(double(state.FEstimatedConversionFilesize) / 1000);
    const qint64 inputKilo = RoundHalfEven(double(in.inputFileSize) / 1000);
    // The share below divides by this. Leaving here keeps the bar and the progression text already
    // set, while the remaining labels stay unset.
    if (inputKilo == 0)
        return out;
    const QString pct = GeneralFormat(double(RoundHalfEven(double(estimatedKilo) * 100 / double(inputKilo))));
    out.estimatedFilesize = QStringLiteral("Estimated File size : ") + state.FreadableActualConvertedFilesize
                            + QStringLiteral(" written of ") + state.FReadeableEstimatedConversionFilesize
                            + QStringLiteral(" (") + pct + QStringLiteral(" % of original file )");

    // Guards the division by the total; without one the memory label keeps its text.
    if (in.totalMemory != 0) {
        const qint64 kilo = RoundHalfEven(double(in.memoryUsage) / 1000);
        // The factors come to 100, a percentage: 50 MB out of 200 MB is 25 before rounding. The
        // result is capped at 100.
        const qint64 share = qMin<qint64>(RoundHalfEven(double(in.memoryUsage) / 1000 * 100000 / double(in.totalMemory)), 100);
        out.memoryUsage = QStringLiteral("Memory Usage : %1 Kb ( %2 % )").arg(kilo).arg(share);
    }
    out.processId = QStringLiteral("Process ID : ") + QString::number(in.processId);
    out.outputDuration = QStringLiteral("Duration : ") + in.readableOutputDuration;
    out.estimatedConversionTime = QStringLiteral("Estimated Conversion Time : ") + state.FreadeableTimeElapsed
                                  + QStringLiteral(" elapsed of  ") + state.FreadeableEstimatedConversionTime;
    out.progression2 = QStringLiteral("Progression : ") + state.FReadableProgression;
    return out;
}
