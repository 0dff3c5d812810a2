// ffplay's output into the reader of the position it was quit at.
#include "ffmpeg/PlayStatus.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The newest position wins: a status line appended after everything decides alone.
    (void)LastPlayPosition(text);
    const std::optional<qint32> last = LastPlayPosition(text + QStringLiteral("\r   1.50 A-V:  0.000 \r"));
    if (!last || *last != 2)
        __builtin_trap();
    return 0;
}
