// ffmpeg's probe output, as it arrives, into the probe reader.
#include "ffmpeg/ProbeParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    ProbeInfo earlier;
    earlier.FFramesCount = 1;
    earlier.FBits = 1;
    const ProbeInfo info = ParseProbe(text, earlier);
    // Whatever was printed, the codec texts are never empty and the duration is a time of day.
    if (info.FReadableVideoCodec.isEmpty() || info.FReadableAudioCodec.isEmpty()
        || info.FReadableInputDuration.size() != 8 || info.FInputDuration < 0 || info.FInputDuration >= 86400)
        __builtin_trap();
    return 0;
}
