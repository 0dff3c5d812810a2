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
        if (in.outputDuration != 0)
            state.FProgression = (double(Time_Unit::ReadableTimeToSeconds(time)) * 100) / in.outputDuration;
        if (state.FProgression != 0)
            state.FestimatedTime = double(RoundHalfEven((double(state.FTimeElapsed) * 100) / state.FProgression));
        if (state.FProgression != 0)
            state.FEstimatedConversionFilesize =
                AbsSaturated(RoundHalfEven(100 * double(in.outputFileSize) / state.FProgression));
        state.FActualConvertedFilesize = in.outputFileSize;
        state.measured = true;
    }
    out.state = state;
    out.percent = int(qBound(qint64(0), RoundHalfEven(state.FProgression), qint64(100)));
    return out;
}
