/*
 * Turns the raw figures of a conversion into the texts a job's panel shows. ReadableProgress
 * formats one measured state, and PanelProgress builds on it, choosing by phase which labels get a
 * new text. Entries that a path does not set keep their defaults, and the panel leaves a control
 * alone when its entry is empty, so each early return decides what stays on screen. Nothing is
 * kept between calls.
 */
#include "conversion/ui/ProgressText.h"

#include "conversion/NumberFormat.h"
#include "core/File_Unit.h"
#include "core/Time_Unit.h"

#include <cmath>

namespace {

// Two decimals, halves to even; a value too large for that already has no decimals to keep.
double roundToHundredths(double v)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is returned here
    // too, as infinities are. Below the limit, v * 100 stays under 1e17 and fits a 64-bit integer.
    if (!(std::fabs(v) < 1e15))
        return v;
    // 0.125 gives 12.5, then 12, so 0.12; 0.375 gives 37.5, then 38, so 0.38.
    return double(RoundHalfEven(v * 100)) / 100;
}

} // namespace

ProgressTexts ReadableProgress(const ProgressState &state)
{
    ProgressTexts t;
    t.FreadeableTimeElapsed = Time_Unit::SecondsToReadableTime(state.FTimeElapsed);
    // Before the first measurement only the elapsed time has a text.
    if (!state.measured)
        return t;
    t.FreadeableEstimatedConversionTime = Time_Unit::SecondsToReadableTime(RoundHalfEven(state.FestimatedTime));
    t.FReadableProgression = GeneralFormat(roundToHundredths(state.FProgression)) + QStringLiteral(" %");
    t.FreadableActualConvertedFilesize = File_Unit::BytesToReadableSize(AbsSaturated(state.FActualConvertedFilesize));
    t.FReadeableEstimatedConversionFilesize =
        File_Unit::BytesToReadableSize(AbsSaturated(state.FEstimatedConversionFilesize));
    return t;
}

ProgressLabels PanelProgress(const ProgressFigures &figures, const QString &readableOutputDuration)
{
    ProgressLabels out;
    switch (figures.phase) {
    case ProgressFigures::Phase::Aborted:
        // Only the bar is reset; the texts are left unset.
        out.progressBar = 0;
        return out;
    case ProgressFigures::Phase::Ended:
        // No figure of the dead process stays.
        out.progressBar = 100;
        out.progression = QStringLiteral("100 %");
        out.memoryUsage = QStringLiteral("Memory Usage : ");
        out.processId = QStringLiteral("Process ID :");
        out.progression2 = QStringLiteral("Progression : 100 %");
        out.estimatedFilesize =
            QStringLiteral("File size : ") + File_Unit::BytesToReadableSize(AbsSaturated(figures.outputFileSize));
        // The time comes from the state's own `measured` flag, not from that of the figures: if it
        // is unset, the caption stands without a time.
        out.estimatedConversionTime =
            QStringLiteral("Conversion Time : ") + ReadableProgress(figures.state).FreadeableEstimatedConversionTime;
        return out;
    case ProgressFigures::Phase::Running:
        break;
    }
    if (!figures.measured)
        return out;
    const ProgressState &state = figures.state;
    const ProgressTexts t = ReadableProgress(state);
    out.progressBar = figures.percent;
    out.progression = t.FReadableProgression + QStringLiteral(" ( ") + t.FreadeableTimeElapsed + QStringLiteral(" / ")
                      + t.FreadeableEstimatedConversionTime + QStringLiteral(" ) (")
                      + t.FReadeableEstimatedConversionFilesize + QStringLiteral(")");

    // Shares are of thousands of bytes; an input of 500 bytes or less has none.
    const qint64 estimatedKilo = RoundHalfEven(double(state.FEstimatedConversionFilesize) / 1000);
    const qint64 inputKilo = RoundHalfEven(double(figures.inputFileSize) / 1000);
    // Also keeps the division below from having a zero divisor. The bar and the main progress line
    // are already set by now.
    if (inputKilo == 0)
        return out;
    // An estimate of 1,500,000 bytes for an input of 6,000,000 gives 1500 * 100 / 6000 = 25.
    const QString pct = GeneralFormat(double(RoundHalfEven(double(estimatedKilo) * 100 / double(inputKilo))));
    out.estimatedFilesize = QStringLiteral("Estimated File size : ") + t.FreadableActualConvertedFilesize
                            + QStringLiteral(" written of ") + t.FReadeableEstimatedConversionFilesize
                            + QStringLiteral(" (") + pct + QStringLiteral(" % of original file )");

    // A total of zero would be a divisor below, so the memory text is then left unset.
    if (figures.totalMemory != 0) {
        const qint64 kilo = RoundHalfEven(double(figures.memoryUsage) / 1000);
        // 200,000,000 used of 8,000,000,000 gives 200000 * 100000 / 8000000000 = 2.5, rounded to
        // 2; the result is capped at 100.
        const qint64 share =
            qMin<qint64>(RoundHalfEven(double(figures.memoryUsage) / 1000 * 100000 / double(figures.totalMemory)), 100);
        out.memoryUsage = QStringLiteral("Memory Usage : %1 Kb ( %2 % )").arg(kilo).arg(share);
    }
    out.processId = QStringLiteral("Process ID : ") + QString::number(figures.processId);
    out.outputDuration = QStringLiteral("Duration : ") + readableOutputDuration;
    out.estimatedConversionTime = QStringLiteral("Estimated Conversion Time : ") + t.FreadeableTimeElapsed
                                  + QStringLiteral(" elapsed of  ") + t.FreadeableEstimatedConversionTime;
    out.progression2 = QStringLiteral("Progression : ") + t.FReadableProgression;
    return out;
}
