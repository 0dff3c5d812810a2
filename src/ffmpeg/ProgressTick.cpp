/*
 * Each tick raises the elapsed count, and when the input holds a progress line its time gives the
 * percent, from which the total time and final size are estimated. Without such a line those
 * figures keep the values of the last one that was read. They live in the caller's state, so one
 * state has to be passed through all the ticks of a run.
 */
#include "ffmpeg/ProgressTick.h"

#include "ffmpeg/NumberFormat.h"
#include "core/String_Unit.h"
#include "core/Time_Unit.h"

#include <limits>

bool IsProgressLine(const QString &line)
{
    // Audio-only outputs print "size=" and "time=" but no "frame=".
    return line.contains(QLatin1String("time="))
           && (line.contains(QLatin1String("frame=")) || line.contains(QLatin1String("size=")));
}

ProgressFigures ProgressTick(ProgressState &state, const ProgressInputs &in)
{
    ProgressFigures out;
    if (state.FTimeElapsed < std::numeric_limits<qint32>::max())
        ++state.FTimeElapsed;
    out.inputFileSize = in.inputFileSize;
    out.memoryUsage = in.memoryUsage;
    out.totalMemory = in.totalMemory;
    out.processId = in.processId;

    const QString line = String_Unit::TrimSpaces(in.lastLine);
    out.measured = !line.isEmpty() && IsProgressLine(line);
    if (out.measured) {
        const QString time = String_Unit::ExtractAfter(line, QStringLiteral("time="), 8);
        if (in.outputDuration != 0) {
            const double step = (double(Time_Unit::ReadableTimeToSeconds(time)) * 100) / in.outputDuration;
            state.FProgression = in.stepShare == 1 ? step : in.stepFrom + qBound(0.0, step, 100.0) * in.stepShare;
        }
        // This is the expected length of the whole run, not the time left: 30 ticks at 25 percent
        // give 120. At 0 percent the earlier estimate stays, as there is nothing to divide by.
        if (state.FProgression != 0)
            state.FestimatedTime = double(RoundHalfEven((double(state.FTimeElapsed) * 100) / state.FProgression));
        // The output grows with the step that writes it: its size is set against that step's part done.
        const double written = in.stepShare == 1 ? state.FProgression
                               : in.stepShare > 0 ? (state.FProgression - in.stepFrom) / in.stepShare
                                                  : 0;
        // With stepFrom 50 and stepShare 0.5, a job at 75 percent has its step half done, so 10 MB
        // written points to 20 MB.
        if (written != 0)
            state.FEstimatedConversionFilesize =
                AbsSaturated(RoundHalfEven(100 * double(in.outputFileSize) / written));
        state.FActualConvertedFilesize = in.outputFileSize;
        state.measured = true;
    }
    out.state = state;
    out.percent = int(qBound(qint64(0), RoundHalfEven(state.FProgression), qint64(100)));
    return out;
}
