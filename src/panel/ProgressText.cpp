#include "panel/ProgressText.h"

#include "ffmpeg/NumberFormat.h"
#include "core/File_Unit.h"
#include "core/Time_Unit.h"

#include <QCoreApplication>

#include <cmath>

namespace {


// Two decimals, halves to even; a value too large for that already has no decimals to keep.
double roundToHundredths(double v)
{
    if (!(std::fabs(v) < 1e15))
        return v;
    return double(RoundHalfEven(v * 100)) / 100;
}

} // namespace

ProgressTexts ReadableProgress(const ProgressState &state)
{
    ProgressTexts t;
    t.FreadeableTimeElapsed = Time_Unit::SecondsToReadableTime(state.FTimeElapsed);
    if (!state.measured)
        return t;
    t.FreadeableEstimatedConversionTime = Time_Unit::SecondsToReadableTime(RoundHalfEven(state.FestimatedTime));
    //: A share in percent; %1 is the number
    t.FReadableProgression = QCoreApplication::translate("ProgressText", "%1 %").arg(GeneralFormat(roundToHundredths(state.FProgression)));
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
        out.progressBar = 0;
        return out;
    case ProgressFigures::Phase::Ended:
        // No figure of the dead process stays.
        out.progressBar = 100;
        out.progression = QCoreApplication::translate("ProgressText", "100 %");
        out.memoryUsage = QCoreApplication::translate("ProgressText", "Memory Usage : ");
        out.processId = QCoreApplication::translate("ProgressText", "Process ID :");
        out.progression2 = QCoreApplication::translate("ProgressText", "Progression : 100 %");
        out.estimatedFilesize =
            QCoreApplication::translate("ProgressText", "File size : ") + File_Unit::BytesToReadableSize(AbsSaturated(figures.outputFileSize));
        out.estimatedConversionTime =
            QCoreApplication::translate("ProgressText", "Conversion Time : ") + ReadableProgress(figures.state).FreadeableEstimatedConversionTime;
        return out;
    case ProgressFigures::Phase::Running:
        break;
    }
    if (!figures.measured)
        return out;
    const ProgressState &state = figures.state;
    const ProgressTexts t = ReadableProgress(state);
    out.progressBar = figures.percent;
    //: Above a converting file's progress bar: %1 the share done, %2 the time elapsed, %3 the estimated
    //: conversion time, %4 the estimated output size
    out.progression = QCoreApplication::translate("ProgressText", "%1 ( %2 / %3 ) (%4)")
                          .arg(t.FReadableProgression, t.FreadeableTimeElapsed, t.FreadeableEstimatedConversionTime,
                               t.FReadeableEstimatedConversionFilesize);

    // Shares are of thousands of bytes; an input of 500 bytes or less has none.
    const qint64 estimatedKilo = RoundHalfEven(double(state.FEstimatedConversionFilesize) / 1000);
    const qint64 inputKilo = RoundHalfEven(double(figures.inputFileSize) / 1000);
    if (inputKilo == 0)
        return out;
    const QString pct = GeneralFormat(double(RoundHalfEven(double(estimatedKilo) * 100 / double(inputKilo))));
    //: %1 the size written so far, %2 the estimated output size, %3 that size in percent of the input's
    out.estimatedFilesize = QCoreApplication::translate("ProgressText", "Estimated File size : %1 written of %2 (%3 % of original file )")
                                .arg(t.FreadableActualConvertedFilesize, t.FReadeableEstimatedConversionFilesize, pct);

    if (figures.totalMemory != 0) {
        const qint64 kilo = RoundHalfEven(double(figures.memoryUsage) / 1000);
        const qint64 share =
            qMin<qint64>(RoundHalfEven(double(figures.memoryUsage) / 1000 * 100000 / double(figures.totalMemory)), 100);
        //: ffmpeg's memory: %1 in thousands of bytes, %2 its share of the computer's memory in percent
        out.memoryUsage = QCoreApplication::translate("ProgressText", "Memory Usage : %1 Kb ( %2 % )").arg(kilo).arg(share);
    }
    out.processId = QCoreApplication::translate("ProgressText", "Process ID : ") + QString::number(figures.processId);
    out.outputDuration = QCoreApplication::translate("ProgressText", "Duration : ") + readableOutputDuration;
    //: %1 the time elapsed, %2 the estimated conversion time (hh:mm:ss)
    out.estimatedConversionTime = QCoreApplication::translate("ProgressText", "Estimated Conversion Time : %1 elapsed of  %2")
                                      .arg(t.FreadeableTimeElapsed, t.FreadeableEstimatedConversionTime);
    out.progression2 = QCoreApplication::translate("ProgressText", "Progression : ") + t.FReadableProgression;
    return out;
}
