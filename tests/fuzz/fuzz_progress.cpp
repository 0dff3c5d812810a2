// One progress tick with a fuzzed output line and fuzzed figures of the job.
#include "ffmpeg/ProgressTick.h"
#include "panel/ProgressText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The figures are drawn in a fixed order and the line gets what is left. Moving a draw gives
    // every saved input another meaning.
    FuzzedDataProvider fdp(data, size);
    ProgressState state;
    state.FTimeElapsed = fdp.ConsumeIntegral<qint32>();
    state.FProgression = fdp.ConsumeFloatingPoint<double>();
    state.FestimatedTime = fdp.ConsumeFloatingPoint<double>();
    state.FEstimatedConversionFilesize = fdp.ConsumeIntegral<qint64>();

    ProgressInputs in;
    // Half the choices are whole seconds, zero and negative ones among them. The others span the
    // finite doubles.
    in.outputDuration = fdp.ConsumeBool() ? double(fdp.ConsumeIntegral<qint32>()) : fdp.ConsumeFloatingPoint<double>();
    in.readableOutputDuration = QStringLiteral("00:00:10");
    in.outputFileSize = fdp.ConsumeIntegral<qint64>();
    in.inputFileSize = fdp.ConsumeIntegral<qint64>();
    in.memoryUsage = fdp.ConsumeIntegral<quint64>();
    in.totalMemory = fdp.ConsumeIntegral<quint64>();
    in.processId = fdp.ConsumeIntegral<quint32>();
    const std::string line = fdp.ConsumeRemainingBytesAsString();
    in.lastLine = QString::fromUtf8(line.data(), qsizetype(line.size()));

    const bool progress = IsProgressLine(in.lastLine);
    const ProgressLabels out = PanelProgress(ProgressTick(state, in), in.readableOutputDuration);
    // The bar is set exactly when the line is a progress line, so other output must leave it
    // alone.
    if (out.progressBar.has_value() != progress)
        __builtin_trap();
    if (out.progressBar && (*out.progressBar < 0 || *out.progressBar > 100))
        __builtin_trap();
    // The state is read after the tick. It may have started with a negative estimate, but once
    // there is progress the tick must have put a usable one in its place.
    if (progress && state.FProgression != 0 && state.FEstimatedConversionFilesize < 0)
        __builtin_trap();
    return 0;
}
