/*
 * Reads time texts by two separate rules and writes seconds back as a clock time. The time-of-day
 * reader wants hours first and turns a text it cannot read into 0 with a log entry; the ffmpeg
 * reader wants seconds last, takes a fraction and returns nothing on failure. Both ways of writing
 * go through one formatter, which wraps at a day.
 */
#include "core/Time_Unit.h"

#include "core/String_Unit.h"
#include "core/myDebug.h"

#include <QRegularExpression>

#include <cstdlib>
#include <optional>

namespace Time_Unit {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Spaces, hours, optional ":minutes", optional ":seconds", spaces; nothing else.
std::optional<qint32> parseTimeOfDay(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s.at(i) == u' ')
        ++i;
    // Fields fill from the left, so "1:30" is an hour and a half, 5400 seconds, where
    // ParseClockTime() reads 90.
    qint32 parts[3] = {0, 0, 0};
    int count = 0;
    for (;;) {
        if (i >= n || !isAsciiDigit(s.at(i)))
            return std::nullopt;
        qint64 v = 0;
        while (i < n && isAsciiDigit(s.at(i))) {
            v = v * 10 + (s.at(i).unicode() - u'0');
            // Stops a long run of digits before it can overflow; so large a value would fail the
            // range test below anyway.
            if (v > 1000000)
                return std::nullopt;
            ++i;
        }
        parts[count++] = qint32(v);
        if (i < n && s.at(i) == u':' && count < 3) {
            ++i;
            continue;
        }
        break;
    }
    while (i < n && s.at(i) == u' ')
        ++i;
    if (i != n)
        return std::nullopt;
    if (parts[0] >= 24 || parts[1] >= 60 || parts[2] >= 60)
        return std::nullopt;
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

} // namespace

qint32 ReadableTimeToSeconds(const QString &aTimeString)
{
    // Only the first eight characters count, so "12:34:56.7" reads as 12:34:56.
    const std::optional<qint32> v = parseTimeOfDay(String_Unit::FirstChars(aTimeString, 8));
    if (!v) {
        myDebug::DebugLog(QStringLiteral("Error : ReformatReadableTime(ATimeString : string) : Integer"));
        return 0;
    }
    return *v;
}

QString SecondsToReadableTime(qint64 seconds)
{
    // The remainder keeps the sign of the seconds, hence the absolute value: -90 gives "00:01:30",
    // and 86400 gives "00:00:00".
    const qint64 r = std::llabs(seconds % 86400);
    return QStringLiteral("%1:%2:%3")
        .arg(r / 3600, 2, 10, QLatin1Char('0'))
        .arg((r / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(r % 60, 2, 10, QLatin1Char('0'));
}

QString ReformatReadableTime(const QString &aTimeString)
{
    const QString completed = String_Unit::PadFromTemplate(aTimeString, QStringLiteral("00:00:00"));
    return SecondsToReadableTime(ReadableTimeToSeconds(completed));
}

std::optional<double> ParseClockTime(const QString &text)
{
    // [0-9], not \\d: other scripts' digits are no time to ffmpeg.
    static const QRegularExpression pattern(
        QStringLiteral("^ *(?:(?:([0-9]{1,6}):)?([0-9]{1,2}):)?([0-9]{1,9})(\\.[0-9]{0,6})? *$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    // Seconds alone may run on ("90"); on a clock, minutes and seconds stay below 60.
    if (m.hasCaptured(2) && (minutes >= 60 || seconds >= 60))
        return std::nullopt;
    // The captured fraction starts with its dot or is empty, so the leading 0 makes a number of
    // either: "0.5" or "0".
    const double fraction = (QStringLiteral("0") + m.captured(4)).toDouble();
    return double(hours * 3600 + minutes * 60 + seconds) + fraction;
}

QString SecondsToClockTime(double seconds)
{
    // Rounding comes before the split so that it can carry into the seconds: 59.9996 becomes 60000
    // ms and "00:01:00".
    const qint64 millis = qRound64(qAbs(seconds) * 1000);
    QString text = SecondsToReadableTime(millis / 1000);
    if (millis % 1000 != 0) {
        text += QStringLiteral(".%1").arg(millis % 1000, 3, 10, QLatin1Char('0'));
        // The thousandths are not all zero here, so the loop ends at a digit before it reaches the
        // dot: ".500" becomes ".5".
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

} // namespace Time_Unit
