#pragma once

#include <QString>

// "hh:nn:ss" time texts (a time of day: hours 00 to 23) and whole seconds.
namespace Time_Unit {

QString ReformatReadableTime(const QString &aTimeString);
qint32 ReadableTimeToSeconds(const QString &aTimeString);
QString SecondsToReadableTime(qint64 seconds);

} // namespace Time_Unit
