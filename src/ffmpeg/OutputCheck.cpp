/*
 * Picks the time out of an ffmpeg progress line, turns it into seconds and grades it against the
 * planned length less a tolerance.
 */
#include "ffmpeg/OutputCheck.h"

#include <QRegularExpression>

namespace OutputCheck {

std::optional<double> DecodedSeconds(const QString &progressLine)
{
    static const QRegularExpression time(QStringLiteral("(?:^|\\s)time=\\s*(\\d+):(\\d{1,2}):(\\d{1,2}(?:\\.\\d+)?)"));
    const QRegularExpressionMatch m = time.match(progressLine);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
}

double LengthTolerance(double fps)
{
    const double frame = fps > 0 ? 1 / fps : 1.0 / 25;
    // At 25 fps this is 0.04 + 0.02 = 0.06 s, so a planned 10 s still counts as whole at 9.95 s.
    return frame + 0.02;
}

Verdict JudgeLength(std::optional<double> decoded, double planned, double fps)
{
    if (!decoded || *decoded <= 0)
        return Verdict::Undecodable;
    if (planned > 0 && *decoded < planned - LengthTolerance(fps))
        return Verdict::Short;
    return Verdict::Whole;
}

} // namespace OutputCheck
