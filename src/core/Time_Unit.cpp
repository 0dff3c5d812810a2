#include "Time_Unit.h"

#include "String_Unit.h"
#include "myDebug.h"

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
    qint32 parts[3] = {0, 0, 0};
    int count = 0;
    for (;;) {
        if (i >= n || !isAsciiDigit(s.at(i)))
            return std::nullopt;
        qint64 v = 0;
        while (i < n && isAsciiDigit(s.at(i))) {
            v = v * 10 + (s.at(i).unicode() - u'0');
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
    const std::optional<qint32> v = parseTimeOfDay(String_Unit::FirstChars(aTimeString, 8));
    if (!v) {
        myDebug::DebugLog(QStringLiteral("Error : ReformatReadableTime(ATimeString : string) : Integer"));
        return 0;
    }
    return *v;
}

QString SecondsToReadableTime(qint64 seconds)
{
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

} // namespace Time_Unit
