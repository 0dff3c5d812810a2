/*
 * Searches ffplay's output from the last line backwards for one whose first word is a number, and
 * returns that number rounded.
 */
#include "ffmpeg/PlayStatus.h"

#include "ffmpeg/NumberFormat.h"
#include "core/String_Unit.h"

#include <limits>

std::optional<qint32> LastPlayPosition(const QString &output)
{
    const QStringList lines = String_Unit::TextToLines(output);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        // ffplay's status line starts with the position in seconds, e.g. '  12.34 A-V: ...'.
        const QString first = String_Unit::BeforeFirstSpace(String_Unit::TrimSpaces(*it));
        const std::optional<double> seconds = ParseToolNumber(first);
        if (!seconds)
            continue;
        const qint64 whole = RoundHalfEven(*seconds);
        // The clamp comes before the narrowing cast, so a huge number ends at the 32-bit limit.
        return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), whole, qint64(std::numeric_limits<qint32>::max())));
    }
    return std::nullopt;
}
